#pragma once
// The name of the theme a point last drew its skin in. Every point, each
// crossing point too, keeps one: it is held as one pointer to a copy shared by
// every name of the same text, so that a point fits a smaller heap block than
// with a text of its own. The copies live as long as the program; there are
// only as many as distinct theme names were ever given.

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
    // The copy of the text that every name of it shares: the empty text first.
    static const std::string& Shared(std::string_view text)
    {
        // Never freed: a name may be read while the program ends.
        static auto* const copies = new std::vector<std::unique_ptr<const std::string>>();
        if (copies->empty()) {
            copies->push_back(std::make_unique<const std::string>());
        }
        for (const auto& copy : *copies) {
            if (*copy == text) {
                return *copy;
            }
        }
        copies->push_back(std::make_unique<const std::string>(text));
        return *copies->back();
    }

    const std::string* m_Text = &Shared({});
};

} // namespace Mirabon::Zovudedu::Skins
