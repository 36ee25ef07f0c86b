#pragma once
// Exact picking colours to element id texts: what a tap's colour names. Every new
// element enters it, so an entry costs no allocation of its own: the table is one
// open-addressing array, and the texts lie in large blocks that never move while
// they are referred to. Colours compare exactly, zero and minus zero alike; a
// colour with a channel that is no number equals nothing, itself included, so
// it is never held: it could be neither found nor removed again.

#include "platform/core/Color.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {

class ColorIdRegister {
public:
    using Color = Platform::Core::Color;

    // A held colour and its id text; the text is valid until the register next changes.
    struct Entry {
        Color first;
        std::string_view second;
    };

    // The entry of the colour, or none (end()).
    const Entry* find(Color color) const;
    const Entry* end() const { return nullptr; }
    std::size_t count(Color color) const { return find(color) != nullptr ? 1u : 0u; }
    // The id text of a held colour; throws std::out_of_range otherwise.
    std::string_view at(Color color) const;
    // Adds the colour with the id unless it is held; the entry and whether it was
    // added. A colour that cannot be held gives no entry (end()) and false.
    std::pair<const Entry*, bool> try_emplace(Color color, std::string_view id);
    // Every channel is a number.
    static bool Holdable(Color color)
    {
        return !std::isnan(color.r) && !std::isnan(color.g) && !std::isnan(color.b) && !std::isnan(color.a);
    }
    // Gives a held colour another id text.
    void rename(const Entry* entry, std::string_view id);
    void erase(const Entry* entry);
    void clear();
    std::size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }

private:
    static bool Same(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
    // Minus zero adds up to zero: both fall in one slot, as they compare equal.
    static std::uint64_t Bits(float v) { return std::bit_cast<std::uint32_t>(v + 0.0f); }
    // A multiplicative hash of the channels' bits.
    static std::uint64_t Hash(Color color)
    {
        return ((Bits(color.r) | Bits(color.g) << 32) * 0x9E3779B97F4A7C15ull) ^
               ((Bits(color.b) | Bits(color.a) << 32) * 0xC2B2AE3D27D4EB4Full);
    }
    // Its high bits.
    std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> m_Shift); }
    std::size_t Home(Color color) const { return Home(Hash(color)); }
    // Its low bits, never zero, which marks an empty slot.
    static std::uint8_t Tag(std::uint64_t hash) { return static_cast<std::uint8_t>((hash & 0x7Fu) | 0x80u); }
    Entry* Slot(const Entry* entry) { return m_Slots.data() + (entry - m_Slots.data()); }
    void Grow();
    std::string_view Store(std::string_view id);
    void DropText(std::string_view text);
    // Copies the held texts into fresh blocks once most of what the blocks hold is dropped.
    void Compact();

    // An empty slot's text has no data pointer; an empty id points at a static byte.
    std::vector<Entry> m_Slots;
    // Beside each slot, its hash's tag, or zero when it is empty: a probe reads
    // these few bytes, not the entries, which lie all over a large table (a
    // board's every element has one), and compares an entry only on its tag.
    std::vector<std::uint8_t> m_Tags;
    int m_Shift = 64;
    std::size_t m_Size = 0;
    std::vector<std::unique_ptr<char[]>> m_Blocks;
    std::size_t m_BlockUsed = 0;
    std::size_t m_BlockSize = 0;
    std::size_t m_TextHeld = 0;
    std::size_t m_TextDropped = 0;
};

} // namespace Mirabon::Zovudedu::Core::Elements
