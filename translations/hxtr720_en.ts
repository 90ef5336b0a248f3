<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>hx</name>
    <message>
        <source>Постійний режим</source>
        <translation>Steady</translation>
    </message>
    <message>
        <source>Режим дихання</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>Режим хвиля</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>Режим on/off</source>
        <translation>On/off</translation>
    </message>
    <message>
        <source>режим &quot;хвильового потоку&quot;</source>
        <translation>Wave flow</translation>
    </message>
    <message>
        <source>Режим швидкої вибірки</source>
        <translation>Quick pick</translation>
    </message>
    <message>
        <source>Режим &quot;режим притемнення&quot;</source>
        <translation>Dimming</translation>
    </message>
    <message>
        <source>Режим крапкового підсвічування)</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Режим &quot;кільцевого підсвічування&quot;</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Режим &quot;зустрічного підсвічування&quot;</source>
        <translation>Converging</translation>
    </message>
    <message>
        <source>Режим Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Пошук</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Функціонування</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Мультимедійний програвач</source>
        <translation>Media player</translation>
    </message>
    <message>
        <source>Попередній</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <source>Далі</source>
        <translation>Next track</translation>
    </message>
    <message>
        <source>Play/Pause (Відтворення / Пауза)</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <source>Stop (Стоп)</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Vol+ (збільшити гучність)</source>
        <translation>Volume up</translation>
    </message>
    <message>
        <source>Vol- (зменшити гучність)</source>
        <translation>Volume down</translation>
    </message>
    <message>
        <source>Вимкнути звук</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Новий</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Вирізати</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Скопіювати</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Вставити</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Зберегти</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Друкувати</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Вибрати все</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Розгорнути</source>
        <translation>Maximise</translation>
    </message>
    <message>
        <source>Згорнути</source>
        <translation>Minimise</translation>
    </message>
    <message>
        <source>Мій комп&apos;ютер</source>
        <translation>My computer</translation>
    </message>
    <message>
        <source>Управління</source>
        <translation>Ctrl+Alt+Delete</translation>
    </message>
    <message>
        <source>Головна сторінка</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Закрити вікно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Мультимедіа</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Клавіша швидкого вибору команд</source>
        <translation>Office shortcuts</translation>
    </message>
    <message>
        <source>Увімкнути</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>гучність</source>
        <translation>sound</translation>
    </message>
    <message>
        <source>Адміністратор</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>запуску вікон</source>
        <translation>program</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>каталог</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Конфігурація</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Видалити</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Відключена кнопка</source>
        <translation>Key disabled</translation>
    </message>
    <message>
        <source>Клавіша</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>комбінації</source>
        <translation>combination</translation>
    </message>
    <message>
        <source>Макрос</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Основна</source>
        <translation>Basic</translation>
    </message>
    <message>
        <source>функція</source>
        <translation>function</translation>
    </message>
    <message>
        <source>Розширені</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>функції</source>
        <translation>functions</translation>
    </message>
    <message>
        <source>Скинути</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Esc двічі: клавіші керують вікном</source>
        <translation>Esc twice: the keys control the window</translation>
    </message>
    <message>
        <source>Вставити до</source>
        <translation>Insert before</translation>
    </message>
    <message>
        <source>Вставити після</source>
        <translation>Insert after</translation>
    </message>
    <message>
        <source>Вставте дію для миші</source>
        <translation>Insert mouse action</translation>
    </message>
    <message>
        <source>Вставити затримку</source>
        <translation>Insert delay</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Вгору</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Ліва клавиша</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>Права клавіша</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>Середня клавіша</source>
        <translation>Middle button</translation>
    </message>
    <message>
        <source>Диспетчер макросів</source>
        <translation>Macro manager</translation>
    </message>
    <message>
        <source>Обрати макрос</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Кнопка</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Параметри запису</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Почати запис</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Зупинити запис</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Стоп: Esc двічі</source>
        <translation>Stop: Esc twice</translation>
    </message>
    <message>
        <source>Кнопка часу  </source>
        <translation>Record the</translation>
    </message>
    <message>
        <source>затримки</source>
        <translation>delays</translation>
    </message>
    <message>
        <source>запису</source>
        <translation>between keys</translation>
    </message>
    <message>
        <source>Індекс циклу</source>
        <translation>Repeat count</translation>
    </message>
    <message>
        <source>Підтвердити</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Оновлення драйвера</source>
        <translation>Driver update</translation>
    </message>
    <message>
        <source>Довідка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Закрити</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Підсвічування</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Режим гри</source>
        <translation>Game mode</translation>
    </message>
    <message>
        <source>Час відповіді кнопки</source>
        <translation>Key response time</translation>
    </message>
    <message>
        <source>Частота опитування USB</source>
        <translation>USB report rate</translation>
    </message>
    <message>
        <source>Напрямок ліворуч</source>
        <translation>Direction left</translation>
    </message>
    <message>
        <source>Напрямок праворуч</source>
        <translation>Direction right</translation>
    </message>
    <message>
        <source>Напрямок вгору</source>
        <translation>Direction up</translation>
    </message>
    <message>
        <source>Напрямок вниз</source>
        <translation>Direction down</translation>
    </message>
    <message>
        <source>Колір 1</source>
        <translation>Colour 1</translation>
    </message>
    <message>
        <source>Колір 2</source>
        <translation>Colour 2</translation>
    </message>
    <message>
        <source>Колір 3</source>
        <translation>Colour 3</translation>
    </message>
    <message>
        <source>Колір 4</source>
        <translation>Colour 4</translation>
    </message>
    <message>
        <source>Колір 5</source>
        <translation>Colour 5</translation>
    </message>
    <message>
        <source>Колір 6</source>
        <translation>Colour 6</translation>
    </message>
    <message>
        <source>Колір 7</source>
        <translation>Colour 7</translation>
    </message>
    <message>
        <source>Колір 8</source>
        <translation>Colour 8</translation>
    </message>
    <message>
        <source>усі кольори</source>
        <translation>all colours</translation>
    </message>
    <message>
        <source>Ефект підсвічування</source>
        <translation>Lighting effect</translation>
    </message>
    <message>
        <source>Яскравість</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Швидкість</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Режим гри ввімк</source>
        <translation>Game mode on</translation>
    </message>
    <message>
        <source>Режим гри вимк</source>
        <translation>Game mode off</translation>
    </message>
    <message>
        <source>Режим WIN LOCK ввімк</source>
        <translation>Win lock on</translation>
    </message>
    <message>
        <source>Режим WIN LOCK вимк</source>
        <translation>Win lock off</translation>
    </message>
    <message>
        <source>Зменшити швидкість</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Збільшити швидкість</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Зменшити яскравість</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <source>Збільшити яскравість</source>
        <translation>Brighter</translation>
    </message>
    <message>
        <source>Напрямок</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Режим WIN LOCK</source>
        <translation>Win lock</translation>
    </message>
    <message>
        <source>ввімк</source>
        <translation>on</translation>
    </message>
    <message>
        <source>вимк</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Keyboard not permitted</source>
        <translation>Keyboard not permitted</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Choose a folder first.
</translation>
    </message>
    <message>
        <source>The path is too long: at most 255 characters
</source>
        <translation>The path is too long: at most 255 characters
</translation>
    </message>
    <message>
        <source>The path cannot be stored: its name is not UTF-8
</source>
        <translation>The path cannot be stored: its name is not UTF-8
</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiles</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>There can be six profiles at most.
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Choose a profile to save into first.
</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Choose a profile to open first.
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>At least one profile has to stay.
</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Choose a profile to delete first.
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Delete the chosen profile?</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Choose a profile to copy first.
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>The profile could not be renamed.</translation>
    </message>
    <message>
        <source>Please select Sub item</source>
        <translation>Choose a function inside the category.</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Macro Manager</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Choose a macro to record into first.
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Choose a macro to delete first.
</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Delete this macro?</translation>
    </message>
    <message>
        <source>The macro is full: recording has stopped.
</source>
        <translation>The macro is full: recording has stopped.
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Edit the delay of the chosen line.
</translation>
    </message>
    <message>
        <source>About ZadeDevuzove(&amp;A)...</source>
        <translation>&amp;About ZadeDevuzove...</translation>
    </message>
    <message>
        <source>?? ZadeDevuzove</source>
        <translation>About ZadeDevuzove</translation>
    </message>
    <message>
        <source>ZadeDevuzove 1.0 ?</source>
        <translation>ZadeDevuzove 1.0</translation>
    </message>
    <message>
        <source>??</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ORVEX HXTR-720 Gaming Keyboard</source>
        <translation>ORVEX HXTR-720 Gaming Keyboard</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>No gaming keyboard found.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The keyboard did not confirm the changes. Nothing was lost; press Save to try again.</source>
        <translation>The keyboard did not confirm the changes. Nothing was lost; press Save to try again.</translation>
    </message>
    <message>
        <source>The keyboard could not be read; unplug it and plug it in again.</source>
        <translation>The keyboard could not be read; unplug it and plug it in again.</translation>
    </message>
    <message>
        <source>Nothing was saved: the keyboard has not been read completely. Unplug it and plug it in again.</source>
        <translation>Nothing was saved: the keyboard has not been read completely. Unplug it and plug it in again.</translation>
    </message>
    <message>
        <source>The keyboard has the changes, but keymap.bin could not be written, so the next start may ask about them as changed elsewhere.</source>
        <translation>The keyboard has the changes, but keymap.bin could not be written, so the next start may ask about them as changed elsewhere.</translation>
    </message>
    <message>
        <source>The keyboard was reset to its factory settings, but they could not be read back. Unplug it and plug it in again; nothing is saved to it until it has been read.</source>
        <translation>The keyboard was reset to its factory settings, but they could not be read back. Unplug it and plug it in again; nothing is saved to it until it has been read.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Unsaved changes</translation>
    </message>
    <message>
        <source>1 change has not been sent to the keyboard. Save it before closing?</source>
        <translation>1 change has not been sent to the keyboard. Save it before closing?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Return the keyboard to its factory settings?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>The keyboard has not been read</source>
        <translation>The keyboard has not been read</translation>
    </message>
    <message>
        <source>Shown: the settings last saved here, which cannot be changed until it is read.</source>
        <translation>Shown: the settings last saved here, which cannot be changed until it is read.</translation>
    </message>
    <message>
        <source>Nothing is known of its settings yet; they cannot be changed until it is read.</source>
        <translation>Nothing is known of its settings yet; they cannot be changed until it is read.</translation>
    </message>
    <message>
        <source>Click here to read it again.</source>
        <translation>Click here to read it again.</translation>
    </message>
    <message>
        <source>Show window</source>
        <translation>Show window</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Update new firmware？</source>
        <translation>Update the keyboard&apos;s firmware?</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <source>Not kept</source>
        <translation>Not kept</translation>
    </message>
    <message>
        <source>Keyboard settings changed</source>
        <translation>Keyboard settings changed</translation>
    </message>
    <message>
        <source>The keyboard holds other settings than the ones this program last saved to it: another computer or program, a factory reset, or another keyboard of the same kind may have changed them. Sending ours again would change:</source>
        <translation>The keyboard holds other settings than the ones this program last saved to it: another computer or program, a factory reset, or another keyboard of the same kind may have changed them. Sending ours again would change:</translation>
    </message>
    <message>
        <source>Keep the keyboard&apos;s settings</source>
        <translation>Keep the keyboard&apos;s settings</translation>
    </message>
    <message>
        <source>Send ours again</source>
        <translation>Send ours again</translation>
    </message>
    <message>
        <source>Print this text and exit.</source>
        <translation>Print this text and exit.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Print the version and exit.</translation>
    </message>
    <message>
        <source>Start in the notification area without showing the window.</source>
        <translation>Start in the notification area without showing the window.</translation>
    </message>
    <message>
        <source>Keep keymap.bin, MacroDefine.bin and Configure/ in DIR.</source>
        <translation>Keep keymap.bin, MacroDefine.bin and Configure/ in DIR.</translation>
    </message>
    <message>
        <source>Use the built-in virtual keyboard; its memory is kept in FILE (given as --virtual-keyboard=FILE; default: virtual-keyboard.bin in the data folder).</source>
        <translation>Use the built-in virtual keyboard; its memory is kept in FILE (given as --virtual-keyboard=FILE; default: virtual-keyboard.bin in the data folder).</translation>
    </message>
    <message>
        <source>Log every report to and from the keyboard in FILE.</source>
        <translation>Log every report to and from the keyboard in FILE.</translation>
    </message>
    <message>
        <source>Speak CODE (en, uk) for this run instead of the desktop&apos;s language.</source>
        <translation>Speak CODE (en, uk) for this run instead of the desktop&apos;s language.</translation>
    </message>
    <message>
        <source>Write the main window as PNG to FILE once the keyboard is read, then exit.</source>
        <translation>Write the main window as PNG to FILE once the keyboard is read, then exit.</translation>
    </message>
    <message>
        <source>Command: list the keyboards found, their interfaces, firmware and whether this user may open them.</source>
        <translation>Command: list the keyboards found, their interfaces, firmware and whether this user may open them.</translation>
    </message>
    <message>
        <source>Command: read the keyboard and print its whole configuration (with --json as a JSON document).</source>
        <translation>Command: read the keyboard and print its whole configuration (with --json as a JSON document).</translation>
    </message>
    <message>
        <source>With --show: print JSON.</source>
        <translation>With --show: print JSON.</translation>
    </message>
    <message>
        <source>Command: put a profile on the keyboard as opening it in the profile manager and pressing Save do. An argument with a &apos;/&apos; is a file.</source>
        <translation>Command: put a profile on the keyboard as opening it in the profile manager and pressing Save do. An argument with a &apos;/&apos; is a file.</translation>
    </message>
    <message>
        <source>Command: save the keyboard&apos;s settings as profile NAME in Configure/.</source>
        <translation>Command: save the keyboard&apos;s settings as profile NAME in Configure/.</translation>
    </message>
    <message>
        <source>Command: change a setting of the main window (see below); repeat it to send several at once.</source>
        <translation>Command: change a setting of the main window (see below); repeat it to send several at once.</translation>
    </message>
    <message>
        <source>Command: return the keyboard to its factory settings (needs --yes).</source>
        <translation>Command: return the keyboard to its factory settings (needs --yes).</translation>
    </message>
    <message>
        <source>Confirms --factory-reset.</source>
        <translation>Confirms --factory-reset.</translation>
    </message>
    <message>
        <source>Configuration utility of the HXTR-720 keyboard.</source>
        <translation>Configuration utility of the HXTR-720 keyboard.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options (-platform, -display, -style, ...) work as well.</source>
        <translation>Qt&apos;s own options (-platform, -display, -style, ...) work as well.</translation>
    </message>
    <message>
        <source>Nothing to send: the keyboard holds what is shown</source>
        <translation>Nothing to send: the keyboard holds what is shown</translation>
    </message>
    <message>
        <source>Save will send:</source>
        <translation>Save will send:</translation>
    </message>
    <message>
        <source>Огляд</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Enter: зберегти   Esc: скасувати   Tab: далі</source>
        <translation>Enter: save   Esc: cancel   Tab: next</translation>
    </message>
    <message>
        <source>Пробіл на полі: знову захоплювати клавіші</source>
        <translation>Space on a field: capture keys again</translation>
    </message>
    <message>
        <source>Nothing was saved: a value to send is outside its range.</source>
        <translation>Nothing was saved: a value to send is outside its range.</translation>
    </message>
    <message>
        <source>The keyboard holds a value outside its range. A valid value is shown in its place; press Save to send it.</source>
        <translation>The keyboard holds a value outside its range. A valid value is shown in its place; press Save to send it.</translation>
    </message>
    <message>
        <source>keymap.bin could not be written the last time, so &quot;ours&quot; may be older than what was last sent to the keyboard.</source>
        <translation>keymap.bin could not be written the last time, so &quot;ours&quot; may be older than what was last sent to the keyboard.</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>mode %1</translation>
    </message>
    <message>
        <source>multi-colour</source>
        <translation>multi-colour</translation>
    </message>
    <message>
        <source>%1 (no colour cell)</source>
        <translation>%1 (no colour cell)</translation>
    </message>
    <message>
        <source>position %1 (no rate)</source>
        <translation>position %1 (no rate)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>%1 (no arrow)</source>
        <translation>%1 (no arrow)</translation>
    </message>
    <message>
        <source>code %1</source>
        <translation>code %1</translation>
    </message>
    <message>
        <source>macro slot %1</source>
        <translation>macro slot %1</translation>
    </message>
    <message>
        <source>back to its own function</source>
        <translation>back to its own function</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>plays %1</translation>
    </message>
    <message>
        <source>opens its shortcut</source>
        <translation>opens its shortcut</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>now %1</translation>
    </message>
    <message>
        <source>does nothing</source>
        <translation>does nothing</translation>
    </message>
    <message>
        <source>now entry %1</source>
        <translation>now entry %1</translation>
    </message>
    <message>
        <source>Key %1: %2</source>
        <translation>Key %1: %2</translation>
    </message>
    <message>
        <source>Lighting effect %1 → %2</source>
        <translation>Lighting effect %1 → %2</translation>
    </message>
    <message>
        <source>Speed %1 → %2</source>
        <translation>Speed %1 → %2</translation>
    </message>
    <message>
        <source>Brightness %1 → %2</source>
        <translation>Brightness %1 → %2</translation>
    </message>
    <message>
        <source>Chosen colour %1 → %2</source>
        <translation>Chosen colour %1 → %2</translation>
    </message>
    <message>
        <source>Direction %1 → %2</source>
        <translation>Direction %1 → %2</translation>
    </message>
    <message>
        <source>Effect colour %1 %2 → %3</source>
        <translation>Effect colour %1 %2 → %3</translation>
    </message>
    <message>
        <source>Game mode %1 → %2</source>
        <translation>Game mode %1 → %2</translation>
    </message>
    <message>
        <source>USB report rate %1 → %2</source>
        <translation>USB report rate %1 → %2</translation>
    </message>
    <message>
        <source>Response time %1 ms → %2 ms</source>
        <translation>Response time %1 ms → %2 ms</translation>
    </message>
    <message>
        <source>Remap entry %1 rewritten</source>
        <translation>Remap entry %1 rewritten</translation>
    </message>
    <message>
        <source>Windows key lock %1 → %2</source>
        <translation>Windows key lock %1 → %2</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>enabled</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>disabled</translation>
    </message>
    <message>
        <source>Key enable bits rewritten</source>
        <translation>Key enable bits rewritten</translation>
    </message>
    <message>
        <source>Macro slot %1 (%2) rewritten</source>
        <translation>Macro slot %1 (%2) rewritten</translation>
    </message>
    <message>
        <source>Macro slot %1 rewritten</source>
        <translation>Macro slot %1 rewritten</translation>
    </message>
    <message>
        <source>DIY table %1: %2 key recoloured</source>
        <translation>DIY table %1: %2 key recoloured</translation>
    </message>
    <message>
        <source>DIY table %1: %2 keys recoloured</source>
        <translation>DIY table %1: %2 keys recoloured</translation>
    </message>
    <message>
        <source>its own function</source>
        <translation>its own function</translation>
    </message>
    <message>
        <source>shortcut changed</source>
        <translation>shortcut changed</translation>
    </message>
    <message>
        <source>assignment details changed</source>
        <translation>assignment details changed</translation>
    </message>
    <message>
        <source>%1 to send</source>
        <translation>%1 to send</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... and %1 more</translation>
    </message>
    <message>
        <source>Клавіша</source>
        <comment>a mouse click</comment>
        <translation>Click</translation>
    </message>
    <message>
        <source>The keyboard reports a firmware version that cannot be right, so no firmware update is offered.</source>
        <translation>The keyboard reports a firmware version that cannot be right, so no firmware update is offered.</translation>
    </message>
    <message>
        <source>Reading the keyboard</source>
        <translation>Reading the keyboard</translation>
    </message>
    <message>
        <source>A command (--list) is asking the keyboard for its firmware</source>
        <translation>A command (--list) is asking the keyboard for its firmware</translation>
    </message>
    <message>
        <source>A command (--show) is reading the keyboard</source>
        <translation>A command (--show) is reading the keyboard</translation>
    </message>
    <message>
        <source>A command (--set) is sending settings to the keyboard</source>
        <translation>A command (--set) is sending settings to the keyboard</translation>
    </message>
    <message>
        <source>A command (--load-profile) is sending a profile to the keyboard</source>
        <translation>A command (--load-profile) is sending a profile to the keyboard</translation>
    </message>
    <message>
        <source>A command (--save-profile) is reading the keyboard into a profile</source>
        <translation>A command (--save-profile) is reading the keyboard into a profile</translation>
    </message>
    <message>
        <source>A command (--factory-reset) is resetting the keyboard</source>
        <translation>A command (--factory-reset) is resetting the keyboard</translation>
    </message>
    <message>
        <source>Settings cannot be changed, saved or reset until it is done.</source>
        <translation>Settings cannot be changed, saved or reset until it is done.</translation>
    </message>
    <message>
        <source>Saving the changes to the keyboard</source>
        <translation>Saving the changes to the keyboard</translation>
    </message>
    <message>
        <source>Resetting the keyboard to its factory settings</source>
        <translation>Resetting the keyboard to its factory settings</translation>
    </message>
    <message>
        <source>option %1 needs a non-empty value after &apos;=&apos;</source>
        <translation>option %1 needs a non-empty value after &apos;=&apos;</translation>
    </message>
    <message>
        <source>%1 (try --help)</source>
        <translation>%1 (try --help)</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos; (try --help)</source>
        <translation>unexpected argument &apos;%1&apos; (try --help)</translation>
    </message>
    <message>
        <source>option --%1 needs a non-empty value</source>
        <translation>option --%1 needs a non-empty value</translation>
    </message>
    <message>
        <source>no command given (try --help)</source>
        <translation>no command given (try --help)</translation>
    </message>
    <message>
        <source>the running program is still starting; try again</source>
        <translation>the running program is still starting; try again</translation>
    </message>
    <message>
        <source>the program&apos;s window has a dialog open; close it and try again</source>
        <translation>the program&apos;s window has a dialog open; close it and try again</translation>
    </message>
    <message>
        <source>virtual keyboard, memory in %1</source>
        <translation>virtual keyboard, memory in %1</translation>
    </message>
    <message>
        <source>--language: no texts in &apos;%1&apos; (there are %2)</source>
        <translation>--language: no texts in &apos;%1&apos; (there are %2)</translation>
    </message>
    <message>
        <source>
Commands (one at a time; without one the window starts): when the program is
already running for this user, with or without a display, the running program
carries the command out and its window shows the result; otherwise the keyboard is
opened directly, without a window or display.
</source>
        <translation>
Commands (one at a time; without one the window starts): when the program is
already running for this user, with or without a display, the running program
carries the command out and its window shows the result; otherwise the keyboard is
opened directly, without a window or display.
</translation>
    </message>
    <message>
        <source>
Settings for --set FIELD=VALUE, checked against what the window allows:
</source>
        <translation>
Settings for --set FIELD=VALUE, checked against what the window allows:
</translation>
    </message>
    <message>
        <source>effects:</source>
        <translation>effects:</translation>
    </message>
    <message>
        <source>
Exit status: 0 done, 1 failed (the reason is printed: timed out, not confirmed,
a file error), 2 bad command line or value, 3 no keyboard found, 4 keyboard found
but this user may not open it, 5 sent and confirmed but the keyboard does not hold
all of it, or reading it back failed (the parts are named).
</source>
        <translation>
Exit status: 0 done, 1 failed (the reason is printed: timed out, not confirmed,
a file error), 2 bad command line or value, 3 no keyboard found, 4 keyboard found
but this user may not open it, 5 sent and confirmed but the keyboard does not hold
all of it, or reading it back failed (the parts are named).
</translation>
    </message>
    <message>
        <source>The keyboard is connected, but this user may not open it (%1).
The udev rule %2 gives access to it. Install it with
  sudo cmake --install &lt;build folder&gt;   (puts it in %3)
or copy dist/%2 to /etc/udev/rules.d/, then run
  sudo udevadm control --reload
and unplug and replug the keyboard.</source>
        <translation>The keyboard is connected, but this user may not open it (%1).
The udev rule %2 gives access to it. Install it with
  sudo cmake --install &lt;build folder&gt;   (puts it in %3)
or copy dist/%2 to /etc/udev/rules.d/, then run
  sudo udevadm control --reload
and unplug and replug the keyboard.</translation>
    </message>
    <message>
        <source>The keyboard is connected but may not be opened. Install the udev rule %1 (see the program&apos;s window), run &apos;sudo udevadm control --reload&apos; and replug the keyboard.</source>
        <translation>The keyboard is connected but may not be opened. Install the udev rule %1 (see the program&apos;s window), run &apos;sudo udevadm control --reload&apos; and replug the keyboard.</translation>
    </message>
    <message>
        <source>a command goes without window options</source>
        <translation>a command goes without window options</translation>
    </message>
    <message>
        <source>no window system to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set; -platform offscreen runs without one)</source>
        <translation>no window system to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set; -platform offscreen runs without one)</translation>
    </message>
    <message>
        <source>already running for this user (data folder %1); left as it is</source>
        <translation>already running for this user (data folder %1); left as it is</translation>
    </message>
    <message>
        <source>already running for this user (data folder %1); its window was shown instead</source>
        <translation>already running for this user (data folder %1); its window was shown instead</translation>
    </message>
    <message>
        <source>--json goes with --show</source>
        <translation>--json goes with --show</translation>
    </message>
    <message>
        <source>--yes goes with --factory-reset</source>
        <translation>--yes goes with --factory-reset</translation>
    </message>
    <message>
        <source>give one command at a time (--list, --show, --load-profile, --save-profile, --set or --factory-reset)</source>
        <translation>give one command at a time (--list, --show, --load-profile, --save-profile, --set or --factory-reset)</translation>
    </message>
    <message>
        <source>--factory-reset erases every setting, key assignment and macro on the keyboard; add --yes to confirm</source>
        <translation>--factory-reset erases every setting, key assignment and macro on the keyboard; add --yes to confirm</translation>
    </message>
    <message>
        <source>--%1 needs a profile name</source>
        <translation>--%1 needs a profile name</translation>
    </message>
    <message>
        <source>no keyboard found</source>
        <translation>no keyboard found</translation>
    </message>
    <message>
        <source>cannot read the keyboard: %1</source>
        <translation>cannot read the keyboard: %1</translation>
    </message>
    <message>
        <source>the keyboard has not been read completely, so nothing was sent; unplug it and plug it in again</source>
        <translation>the keyboard has not been read completely, so nothing was sent; unplug it and plug it in again</translation>
    </message>
    <message>
        <source>the keyboard did not confirm %1 in time; what was sent before it stays on the keyboard</source>
        <translation>the keyboard did not confirm %1 in time; what was sent before it stays on the keyboard</translation>
    </message>
    <message>
        <source>cannot send %1</source>
        <translation>cannot send %1</translation>
    </message>
    <message>
        <source>cannot send %1: %2</source>
        <translation>cannot send %1: %2</translation>
    </message>
    <message>
        <source>%1; nothing was sent</source>
        <translation>%1; nothing was sent</translation>
    </message>
    <message>
        <source>unexpected apply result</source>
        <translation>unexpected apply result</translation>
    </message>
    <message>
        <source>%1: the keyboard already had it; nothing was sent</source>
        <translation>%1: the keyboard already had it; nothing was sent</translation>
    </message>
    <message>
        <source>%1: sent to the keyboard; reading it back shows the keyboard holds it</source>
        <translation>%1: sent to the keyboard; reading it back shows the keyboard holds it</translation>
    </message>
    <message>
        <source>HXTR-720 keyboard (04d9:a1dd)</source>
        <translation>HXTR-720 keyboard (04d9:a1dd)</translation>
    </message>
    <message>
        <source>HXTR-720 keyboard (04d9:a1dd), %1</source>
        <translation>HXTR-720 keyboard (04d9:a1dd), %1</translation>
    </message>
    <message>
        <source>may open</source>
        <translation>may open</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>the keyboard has the settings, but %1</source>
        <translation>the keyboard has the settings, but %1</translation>
    </message>
    <message>
        <source>no profile &quot;%1&quot; in %2 (profiles: %3)</source>
        <translation>no profile &quot;%1&quot; in %2 (profiles: %3)</translation>
    </message>
    <message>
        <source>profile &quot;%1&quot;</source>
        <translation>profile &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the keyboard has the profile, but %1</source>
        <translation>the keyboard has the profile, but %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the profile folder and is not one of its listed profiles; nothing was saved</source>
        <translation>&quot;%1&quot; is already in the profile folder and is not one of its listed profiles; nothing was saved</translation>
    </message>
    <message>
        <source>there are already %1 profiles (%2); save into one of them or delete one</source>
        <translation>there are already %1 profiles (%2); save into one of them or delete one</translation>
    </message>
    <message>
        <source>saved the keyboard&apos;s settings into profile &quot;%1&quot; (%2)</source>
        <translation>saved the keyboard&apos;s settings into profile &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>factory reset failed: %1</source>
        <translation>factory reset failed: %1</translation>
    </message>
    <message>
        <source>the keyboard was reset, but %1</source>
        <translation>the keyboard was reset, but %1</translation>
    </message>
    <message>
        <source>the keyboard is back to its factory settings</source>
        <translation>the keyboard is back to its factory settings</translation>
    </message>
    <message>
        <source>unknown command</source>
        <translation>unknown command</translation>
    </message>
    <message>
        <source>open sound %1</source>
        <translation>open sound %1</translation>
    </message>
    <message>
        <source>open sound (no path stored in keymap.bin)</source>
        <translation>open sound (no path stored in keymap.bin)</translation>
    </message>
    <message>
        <source>open program %1</source>
        <translation>open program %1</translation>
    </message>
    <message>
        <source>open program (no path stored in keymap.bin)</source>
        <translation>open program (no path stored in keymap.bin)</translation>
    </message>
    <message>
        <source>open file %1</source>
        <translation>open file %1</translation>
    </message>
    <message>
        <source>open file (no path stored in keymap.bin)</source>
        <translation>open file (no path stored in keymap.bin)</translation>
    </message>
    <message>
        <source>open folder %1</source>
        <translation>open folder %1</translation>
    </message>
    <message>
        <source>open folder (no path stored in keymap.bin)</source>
        <translation>open folder (no path stored in keymap.bin)</translation>
    </message>
    <message>
        <source>launch %1</source>
        <translation>launch %1</translation>
    </message>
    <message>
        <source>launch (no path stored in keymap.bin)</source>
        <translation>launch (no path stored in keymap.bin)</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>consumer usage %1</source>
        <translation>consumer usage %1</translation>
    </message>
    <message>
        <source>macro slot %1 &quot;%2&quot;</source>
        <translation>macro slot %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the Fn function</source>
        <translation>the Fn function</translation>
    </message>
    <message>
        <source>entry %1</source>
        <translation>entry %1</translation>
    </message>
    <message>
        <source>Bad value: %1 (the keyboard&apos;s own report; nothing is sent for it and no firmware update is offered)</source>
        <translation>Bad value: %1 (the keyboard&apos;s own report; nothing is sent for it and no firmware update is offered)</translation>
    </message>
    <message>
        <source>Bad value: %1 (a Save or --set sends a valid one)</source>
        <translation>Bad value: %1 (a Save or --set sends a valid one)</translation>
    </message>
    <message>
        <source>Firmware %1.%2</source>
        <translation>Firmware %1.%2</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>effect:</source>
        <translation>effect:</translation>
    </message>
    <message>
        <source>%1 (mode %2)</source>
        <translation>%1 (mode %2)</translation>
    </message>
    <message>
        <source>%1 (mode %2, &quot;%3&quot;)</source>
        <translation>%1 (mode %2, &quot;%3&quot;)</translation>
    </message>
    <message>
        <source>speed:</source>
        <translation>speed:</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>brightness:</source>
        <translation>brightness:</translation>
    </message>
    <message>
        <source>colour:</source>
        <translation>colour:</translation>
    </message>
    <message>
        <source>choice %1</source>
        <translation>choice %1</translation>
    </message>
    <message>
        <source>direction:</source>
        <translation>direction:</translation>
    </message>
    <message>
        <source>none (%1)</source>
        <translation>none (%1)</translation>
    </message>
    <message>
        <source>effect colours:</source>
        <translation>effect colours:</translation>
    </message>
    <message>
        <source>DIY colour tables</source>
        <translation>DIY colour tables</translation>
    </message>
    <message>
        <source>%1 keys lit, %2 colour, most keys %3 (%4)</source>
        <translation>%1 keys lit, %2 colour, most keys %3 (%4)</translation>
    </message>
    <message>
        <source>%1 keys lit, %2 colours, most keys %3 (%4)</source>
        <translation>%1 keys lit, %2 colours, most keys %3 (%4)</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>game mode:</source>
        <translation>game mode:</translation>
    </message>
    <message>
        <source>win lock:</source>
        <translation>win lock:</translation>
    </message>
    <message>
        <source>response time:</source>
        <translation>response time:</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>report rate:</source>
        <translation>report rate:</translation>
    </message>
    <message>
        <source>Keys changed from factory: %1</source>
        <translation>Keys changed from factory: %1</translation>
    </message>
    <message>
        <source>%1: %2 (disabled)</source>
        <translation>%1: %2 (disabled)</translation>
    </message>
    <message>
        <source>Macros on the keyboard: %1</source>
        <translation>Macros on the keyboard: %1</translation>
    </message>
    <message>
        <source>release %1</source>
        <translation>release %1</translation>
    </message>
    <message>
        <source>press %1</source>
        <translation>press %1</translation>
    </message>
    <message>
        <source>%1 ms, %2</source>
        <translation>%1 ms, %2</translation>
    </message>
    <message>
        <source>slot %1:</source>
        <translation>slot %1:</translation>
    </message>
    <message>
        <source>(unnamed), repeat %1: %2</source>
        <translation>(unnamed), repeat %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, repeat %2: %3</source>
        <translation>&quot;%1&quot;, repeat %2: %3</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>effect %1 has no colour choice (its colours are the per-key table&apos;s)</source>
        <translation>effect %1 has no colour choice (its colours are the per-key table&apos;s)</translation>
    </message>
    <message>
        <source>effect %1 only takes colour=multi</source>
        <translation>effect %1 only takes colour=multi</translation>
    </message>
    <message>
        <source>effect %1 has no multi-colour choice</source>
        <translation>effect %1 has no multi-colour choice</translation>
    </message>
    <message>
        <source>effect %1 takes direction %2</source>
        <translation>effect %1 takes direction %2</translation>
    </message>
    <message>
        <source>win-lock=on needs game mode on (add --set game-mode=on)</source>
        <translation>win-lock=on needs game mode on (add --set game-mode=on)</translation>
    </message>
    <message>
        <source>--set needs FIELD=VALUE, not &apos;%1&apos;</source>
        <translation>--set needs FIELD=VALUE, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos; (settings: %2)</source>
        <translation>unknown setting &apos;%1&apos; (settings: %2)</translation>
    </message>
    <message>
        <source>bad value &apos;%1&apos; for %2: expected %3</source>
        <translation>bad value &apos;%1&apos; for %2: expected %3</translation>
    </message>
    <message>
        <source>%1 is set twice</source>
        <translation>%1 is set twice</translation>
    </message>
    <message>
        <source>an effect name (below) or its mode number</source>
        <translation>an effect name (below) or its mode number</translation>
    </message>
    <message>
        <source>1..7, multi, or N:RRGGBB to set colour N (1..7) and choose it</source>
        <translation>1..7, multi, or N:RRGGBB to set colour N (1..7) and choose it</translation>
    </message>
    <message>
        <source>left, right, up or down</source>
        <translation>left, right, up or down</translation>
    </message>
    <message>
        <source>on or off</source>
        <translation>on or off</translation>
    </message>
    <message>
        <source>on or off (on needs game mode on)</source>
        <translation>on or off (on needs game mode on)</translation>
    </message>
    <message>
        <source>2, 4, .. 20 (milliseconds; &quot;ms&quot; may follow)</source>
        <translation>2, 4, .. 20 (milliseconds; &quot;ms&quot; may follow)</translation>
    </message>
    <message>
        <source>0..3 (the report-rate slider&apos;s position)</source>
        <translation>0..3 (the report-rate slider&apos;s position)</translation>
    </message>
    <message>
        <source>cannot open the keyboard: %1</source>
        <translation>cannot open the keyboard: %1</translation>
    </message>
    <message>
        <source>the program ended before it carried out the command</source>
        <translation>the program ended before it carried out the command</translation>
    </message>
    <message>
        <source>The keyboard confirmed the changes but does not hold all of them. Press Save to send these again:</source>
        <translation>The keyboard confirmed the changes but does not hold all of them. Press Save to send these again:</translation>
    </message>
    <message>
        <source>The changes were sent, but reading them back failed; press Save to send the parts that could not be checked again.</source>
        <translation>The changes were sent, but reading them back failed; press Save to send the parts that could not be checked again.</translation>
    </message>
    <message>
        <source>firmware %1.%2</source>
        <translation>firmware %1.%2</translation>
    </message>
    <message>
        <source>firmware unknown (the keyboard did not answer)</source>
        <translation>firmware unknown (the keyboard did not answer)</translation>
    </message>
    <message>
        <source>%1  %2  (used by the program)  %3</source>
        <translation>%1  %2  (used by the program)  %3</translation>
    </message>
    <message>
        <source>This program is updated with its package (for example: sudo apt upgrade).
The keyboard&apos;s firmware is updated with the maker&apos;s firmware updater, from %1. Placed as HXTR-720_Update in %2, it is started from here when the keyboard&apos;s firmware is older than the one it carries.</source>
        <translation>This program is updated with its package (for example: sudo apt upgrade).
The keyboard&apos;s firmware is updated with the maker&apos;s firmware updater, from %1. Placed as HXTR-720_Update in %2, it is started from here when the keyboard&apos;s firmware is older than the one it carries.</translation>
    </message>
    <message>
        <source>%1 changes have not been sent to the keyboard. Save them before closing?</source>
        <translation>%1 changes have not been sent to the keyboard. Save them before closing?</translation>
    </message>
    <message>
        <source>The firmware updater HXTR-720_Update was not found in %1.</source>
        <translation>The firmware updater HXTR-720_Update was not found in %1.</translation>
    </message>
    <message>
        <source>The keyboard has not been read: %1</source>
        <translation>The keyboard has not been read: %1</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>unlit</source>
        <translation>unlit</translation>
    </message>
    <message>
        <source>Changes made meanwhile are kept; Save and Reset wait until it is done.</source>
        <translation>Changes made meanwhile are kept; Save and Reset wait until it is done.</translation>
    </message>
    <message>
        <source>Your changes not yet saved stay on top of either choice; Save sends them.</source>
        <translation>Your changes not yet saved stay on top of either choice; Save sends them.</translation>
    </message>
    <message>
        <source>the keyboard confirmed the changes but does not hold all of them (%1); run the same command again to send them again</source>
        <translation>the keyboard confirmed the changes but does not hold all of them (%1); run the same command again to send them again</translation>
    </message>
    <message>
        <source>the changes were sent, but reading them back failed (%1: %2); run the same command again to send what the keyboard does not hold</source>
        <translation>the changes were sent, but reading them back failed (%1: %2); run the same command again to send what the keyboard does not hold</translation>
    </message>
    <message>
        <source>A profile name can have at most %1 characters and %2 bytes (as UTF-8); this one has %3 characters in %4 bytes.</source>
        <translation>A profile name can have at most %1 characters and %2 bytes (as UTF-8); this one has %3 characters in %4 bytes.</translation>
    </message>
    <message>
        <source>Тут лише одна клавіша; Ctrl — у полі комбінації</source>
        <translation>One key only here; Ctrl goes in the combination field</translation>
    </message>
    <message>
        <source>cannot start the window program %1: %2; reinstalling hxtr720 puts it back</source>
        <translation>cannot start the window program %1: %2; reinstalling hxtr720 puts it back</translation>
    </message>
</context>
</TS>
