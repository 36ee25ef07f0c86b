#pragma once
// The name an element is stored under ("m_Name"). Most elements are named after
// their class: that name is the registered record's, referred to rather than
// copied, since every piece a carrier splits off is named so and a copy of a
// name longer than the short-string room takes an allocation. A name read from
// a file is the element's own text, kept apart: every element holds a name,
// and a name that takes two pointers keeps an element within a smaller heap
// block than one holding a text.

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace Mirabon::Zovudedu::Core::Elements {

class ElementName {
public:
    ElementName() = default;
    ElementName(const ElementName& other)
        : m_Lasting(other.m_Lasting), m_Own(other.m_Own ? std::make_unique<std::string>(*other.m_Own) : nullptr)
    {
    }
    ElementName(ElementName&& other) noexcept = default;
    ElementName& operator=(const ElementName& other)
    {
        if (this != &other) {
            m_Lasting = other.m_Lasting;
            m_Own = other.m_Own ? std::make_unique<std::string>(*other.m_Own) : nullptr;
        }
        return *this;
    }
    ElementName& operator=(ElementName&& other) noexcept = default;
    ~ElementName() = default;

    // The text of a name, lasting as long as the program (a registered class's).
    void SetLasting(const std::string& lasting)
    {
        m_Own.reset();
        m_Lasting = &lasting;
    }
    ElementName& operator=(std::string text)
    {
        m_Own = text.empty() ? nullptr : std::make_unique<std::string>(std::move(text));
        m_Lasting = nullptr;
        return *this;
    }

    const std::string& Text() const
    {
        if (m_Lasting != nullptr) {
            return *m_Lasting;
        }
        return m_Own ? *m_Own : Empty();
    }
    operator const std::string&() const { return Text(); }
    operator std::string_view() const { return Text(); }

    friend bool operator==(const ElementName& a, const ElementName& b) { return a.Text() == b.Text(); }
    friend bool operator==(const ElementName& a, std::string_view b) { return a.Text() == b; }
    friend std::ostream& operator<<(std::ostream& out, const ElementName& name) { return out << name.Text(); }

private:
    static const std::string& Empty()
    {
        static const std::string empty;
        return empty;
    }

    const std::string* m_Lasting = nullptr;
    // An own text, none when it is empty.
    std::unique_ptr<std::string> m_Own;
};

} // namespace Mirabon::Zovudedu::Core::Elements
