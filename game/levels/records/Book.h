#pragma once
// The design record of one book: its chapters by name, in book order.

#include "game/foundation/json/IJsonSerializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class Book : public Json::IJsonSerializable<std::shared_ptr<Book>> {
public:
    std::string name = "BookX";
    std::vector<std::string> chapterNames;

    // The index of the first chapter of that name, or -1.
    int GetIndex(const std::string& chapterName) const;

    // A new book; the receiver is not changed.
    std::shared_ptr<Book> Deserialize(const Json::JsonObject* data) override;
    Json::JsonObject GetData() override;
};

} // namespace Mirabon::Zovudedu::Core::Levels
