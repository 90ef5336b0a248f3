#pragma once

// The lighting bytes and effect colours are read and written through the one home of the
// settings' rules.
#include "model/SettingRules.h"
