#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hx {

// The bytes that differ between two versions of some byte blocks, both versions kept, so that a
// step can be taken either way. Blocks are told apart by a small number the caller chooses.
class ByteDelta {
public:
    enum class Side { kBefore, kAfter };

    // Records where `after` differs from `before` (the same size) in block `block`.
    void AddDifferences(std::uint8_t block, std::span<const std::uint8_t> before,
                        std::span<const std::uint8_t> after);
    // Writes one side of the differences recorded for `block` into `bytes`.
    void Apply(std::uint8_t block, Side side, std::span<std::uint8_t> bytes) const;

    bool Empty() const { return runs_.empty(); }
    bool Touches(std::uint8_t block) const;
    // What the delta holds on the heap and in itself.
    std::size_t HeldBytes() const;

private:
    struct Run {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        std::uint32_t data = 0; // where its before bytes start in data_; its after bytes follow
        std::uint8_t block = 0;
    };
    std::vector<Run> runs_;
    std::vector<std::uint8_t> data_;
};

} // namespace hx
