#pragma once
// The name of the theme a point last drew its skin in. Every point, each
// crossing point too, keeps one: it is held as one pointer to a copy shared by
// every name of the same text, so that a point fits a smaller heap block than
// with a text of its own. The copies live as long as the program; there are
// only as many as distinct theme names were ever given.

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Skins {

class SkinStyleName {
public:
    SkinStyleName() = default;
    explicit SkinStyleName(std::string_view text) : m_Text(&Shared(text)) {}

    SkinStyleName& operator=(std::string_view text)
    {
        // The usual case: the point is given the name it has.
        if (*m_Text != text) {
            m_Text = &Shared(text);
        }
        return *this;
    }

    const std::string& Text() const { return *m_Text; }
    operator const std::string&() const { return *m_Text; }

    friend bool operator==(const SkinStyleName& a, const SkinStyleName& b) { return *a.m_Text == *b.m_Text; }
    friend bool operator==(const SkinStyleName& a, std::string_view b) { return *a.m_Text == b; }
    friend std::ostream& operator<<(std::ostream& out, const SkinStyleName& name) { return out << *name.m_Text; }

private:
    // Never freed: a name may be read while the program ends. The empty text first.
    static std::vector<std::unique_ptr<const std::string>>& Copies()
    {
        static auto* const copies = [] {
            auto* made = new std::vector<std::unique_ptr<const std::string>>();
            made->push_back(std::make_unique<const std::string>());
            return made;
        }();
        return *copies;
    }
    static const std::string& Empty()
    {
        static const std::string& empty = *Copies().front();
        return empty;
    }
    // The copy of the text that every name of it shares. Points are named after
    // one theme at a time: the copy last asked for is tried first.
    static const std::string& Shared(std::string_view text)
    {
        static const std::string* last = &Empty();
        if (*last == text) {
            return *last;
        }
        auto& copies = Copies();
        const auto held =
            std::find_if(copies.begin(), copies.end(), [text](const auto& copy) { return *copy == text; });
        if (held == copies.end()) {
            copies.push_back(std::make_unique<const std::string>(text));
            last = copies.back().get();
        } else {
            last = held->get();
        }
        return *last;
    }

    const std::string* m_Text = &Empty();
};

} // namespace Mirabon::Zovudedu::Skins
