/*
 * Maps exact colours to id texts with linear probing over a table whose size is a power of two. A
 * colour's hash gives its home slot and a tag, and a probe runs forward from home, wrapping round,
 * until it meets the colour or an empty slot. Texts are appended to blocks; dropped ones are
 * merely counted until Compact copies the rest out. Adding, renaming and erasing can move entries
 * or texts, so pointers and views must not be kept across a change.
 */
#include "game/elements/picking/ColorIdRegister.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace Mirabon::Zovudedu::Core::Elements {

namespace {

// Must be a power of two: the probe mask and the shift in Grow both depend on it, and doubling
// preserves it.
constexpr std::size_t kFirstSlots = 64;
constexpr std::size_t kBlockSize = 16384;
// Gives an empty id a non-null pointer, as a null one marks an empty slot.
constexpr char kEmptyId[1] = {0};

} // namespace

const ColorIdRegister::Entry* ColorIdRegister::find(Color color) const
{
    // Also covers the table before its first Grow, when it has no slots and m_Shift is 64, too far
    // to shift a 64-bit hash.
    if (m_Size == 0) {
        return nullptr;
    }
    const std::size_t mask = m_Slots.size() - 1;
    const std::uint64_t hash = Hash(color);
    const std::uint8_t tag = Tag(hash);
    // Ends without a counter because the load limit in try_emplace always leaves empty slots.
    for (std::size_t i = Home(hash);; i = (i + 1) & mask) {
        const std::uint8_t held = m_Tags[i];
        if (held == 0) {
            return nullptr;
        }
        if (held == tag && Same(m_Slots[i].first, color)) {
            return &m_Slots[i];
        }
    }
}

std::string_view ColorIdRegister::at(Color color) const
{
    const Entry* entry = find(color);
    if (entry == nullptr) {
        throw std::out_of_range("colour not registered");
    }
    return entry->second;
}

std::pair<const ColorIdRegister::Entry*, bool> ColorIdRegister::try_emplace(Color color, std::string_view id)
{
    if (!Holdable(color)) {
        return {nullptr, false};
    }
    // At most three quarters full: an insertion probes past few held colours.
    if ((m_Size + 1) * 4 > m_Slots.size() * 3) {
        // With 64 slots the 48th colour still fits (192 > 192 is false) and the 49th doubles the
        // table. With no slots, 4 > 0 makes the first 64.
        Grow();
    }
    const std::size_t mask = m_Slots.size() - 1;
    const std::uint64_t hash = Hash(color);
    const std::uint8_t tag = Tag(hash);
    std::size_t i = Home(hash);
    for (; m_Tags[i] != 0; i = (i + 1) & mask) {
        if (m_Tags[i] == tag && Same(m_Slots[i].first, color)) {
            return {&m_Slots[i], false};
        }
    }
    m_Slots[i] = {color, Store(id)};
    m_Tags[i] = tag;
    ++m_Size;
    return {&m_Slots[i], true};
}

void ColorIdRegister::rename(const Entry* entry, std::string_view id)
{
    Entry* slot = Slot(entry);
    const std::string_view old = slot->second;
    // The slot must refer to the new text before Compact runs, which keeps only what slots refer
    // to.
    slot->second = Store(id);
    DropText(old);
    Compact();
}

void ColorIdRegister::erase(const Entry* entry)
{
    // Linear probing without tombstones: the entries after the hole that may move
    // back into it do, so that every held colour stays reachable from its home.
    const std::size_t mask = m_Slots.size() - 1;
    // The entry must be a current one from this register, never end().
    std::size_t hole = static_cast<std::size_t>(entry - m_Slots.data());
    DropText(m_Slots[hole].second);
    for (std::size_t j = (hole + 1) & mask; m_Tags[j] != 0; j = (j + 1) & mask) {
        const std::size_t home = Home(m_Slots[j].first);
        // An entry stays if its home lies after the hole and no later than j, counted round the
        // end. With hole 5 and j 7, homes 6 and 7 stay; with hole 62 and j 1 of 64 slots, homes
        // 63, 0 and 1 stay.
        const bool stays = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!stays) {
            m_Slots[hole] = m_Slots[j];
            m_Tags[hole] = m_Tags[j];
            hole = j;
        }
    }
    m_Slots[hole] = Entry{};
    m_Tags[hole] = 0;
    --m_Size;
    Compact();
}

void ColorIdRegister::clear()
{
    // The slots are emptied but kept, so m_Shift still fits the table size.
    std::fill(m_Slots.begin(), m_Slots.end(), Entry{});
    std::fill(m_Tags.begin(), m_Tags.end(), std::uint8_t{0});
    m_Size = 0;
    m_Blocks.clear();
    m_BlockUsed = 0;
    m_BlockSize = 0;
    m_TextHeld = 0;
    m_TextDropped = 0;
}

void ColorIdRegister::Grow()
{
    std::vector<Entry> old(std::max(m_Slots.size() * 2, kFirstSlots));
    old.swap(m_Slots);
    m_Tags.assign(m_Slots.size(), 0);
    // 64 slots give a shift of 58, leaving the top 6 bits as a home from 0 to 63.
    m_Shift = 64 - std::countr_zero(m_Slots.size());
    const std::size_t mask = m_Slots.size() - 1;
    for (const Entry& entry : old) {
        if (entry.second.data() == nullptr) {
            continue;
        }
        const std::uint64_t hash = Hash(entry.first);
        std::size_t i = Home(hash);
        // Held colours are distinct, so any free slot will do without comparing.
        while (m_Tags[i] != 0) {
            i = (i + 1) & mask;
        }
        m_Slots[i] = entry;
        m_Tags[i] = Tag(hash);
    }
}

std::string_view ColorIdRegister::Store(std::string_view id)
{
    if (id.empty()) {
        return {kEmptyId, 0};
    }
    if (m_Blocks.empty() || m_BlockUsed + id.size() > m_BlockSize) {
        // An id longer than kBlockSize gets a block of exactly its own size.
        m_BlockSize = std::max(kBlockSize, id.size());
        m_Blocks.push_back(std::make_unique_for_overwrite<char[]>(m_BlockSize));
        m_BlockUsed = 0;
    }
    char* text = m_Blocks.back().get() + m_BlockUsed;
    std::memcpy(text, id.data(), id.size());
    m_BlockUsed += id.size();
    m_TextHeld += id.size();
    return {text, id.size()};
}

void ColorIdRegister::DropText(std::string_view text)
{
    m_TextHeld -= text.size();
    m_TextDropped += text.size();
}

void ColorIdRegister::Compact()
{
    // Waits until the dropped text exceeds both 16384 bytes and the held text: 20000 dropped
    // against 30000 held stays, against 15000 it is compacted.
    if (m_TextDropped <= kBlockSize || m_TextDropped <= m_TextHeld) {
        return;
    }
    std::vector<std::unique_ptr<char[]>> old;
    // The old blocks must live until the loop ends, since Store copies out of them.
    old.swap(m_Blocks);
    m_BlockUsed = 0;
    m_BlockSize = 0;
    m_TextHeld = 0;
    m_TextDropped = 0;
    for (Entry& entry : m_Slots) {
        if (entry.second.data() != nullptr) {
            entry.second = Store(entry.second);
        }
    }
}

} // namespace Mirabon::Zovudedu::Core::Elements
