#pragma once
// The name an element is stored under ("m_Name"). Most elements are named after
// their class: that name is the registered record's, referred to rather than
// copied, since every piece a carrier splits off is named so and a copy of a
// name longer than the short-string room takes an allocation. A name read from
// a file is the element's own text.

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementName {
public:
    ElementName() = default;

    // The text of a name, lasting as long as the program (a registered class's).
    void SetLasting(const std::string& lasting)
    {
        m_Own.clear();
        m_Lasting = &lasting;
    }
    ElementName& operator=(std::string text)
    {
        m_Own = std::move(text);
        m_Lasting = nullptr;
        return *this;
    }

    const std::string& Text() const { return m_Lasting != nullptr ? *m_Lasting : m_Own; }
    operator const std::string&() const { return Text(); }
    operator std::string_view() const { return Text(); }

    friend bool operator==(const ElementName& a, const ElementName& b) { return a.Text() == b.Text(); }
    friend bool operator==(const ElementName& a, std::string_view b) { return a.Text() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ElementName& name) { return out << name.Text(); }

private:
    const std::string* m_Lasting = nullptr;
    std::string m_Own;
};

} // namespace Mirabon::Zovudedu::Core::Elements
