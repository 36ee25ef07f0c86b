#pragma once
// How the game gets its JSON records from storage: one record from a text
// resource or a file, or every record of a resource folder or a directory tree;
// and the plain text and directory operations that the editors use to write
// design files. Main thread only; every operation blocks until it is done.

#include "game/foundation/json/IJsonSerializable.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonValue.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Mirabon::Zovudedu::Utilities {

class FileUtility {
public:
    // The whole file as UTF-8 text, converted from UTF-16 or UTF-32 when a
    // byte-order mark says so (a UTF-8 mark is dropped). Throws Platform::Io::IoError
    // when the file is missing or unreadable.
    static std::string LoadFileInTxt(const std::string& fileName, bool _interne = false);

    // Replaces the file with the text (UTF-8, no byte-order mark) atomically, so a
    // failed or interrupted save leaves the old file whole. Throws
    // Platform::Io::IoError, for example when the folder is missing.
    static void SaveTxtInFile(std::string_view txt, const std::string& fileName, bool internal = false);

    // One record: the text resource at `_path` when `_interne`, else the file. The
    // text must hold an object (or nothing readable, which reaches the decoder as
    // null); a list or scalar is an InvalidCastException. Errors reach the caller.
    template <class T>
    static T LoadJson(Json::IJsonSerializable<T>& _decodeur, const std::string& _path, bool _interne);

    // Every record of the resource folder `_path` when `_interne`, else of the
    // "*.txt" files of the directory tree (each directory's own files first, then
    // its subdirectories, all by name; links are followed only inside the tree, and
    // each directory is read once). A file that does not hold an object or
    // whose record fails to decode is logged and skipped; the others still load.
    template <class T>
    static std::vector<T> LoadJsonDirectory(Json::IJsonSerializable<T>& _decodeur, const std::string& _path,
                                            bool _interne);

    // Creates the directory and its missing parents; true (throws IoError when it
    // cannot be made).
    static bool CreateDirectory(const std::string& _path);
    // Deletes the directory with everything inside; whether it existed.
    static bool DestroyDirectory(const std::string& _path);
    // Designs shipped as resources cannot be removed at run time.
    static void DestroyAsset(const std::string& _path);

private:
    static void GetFilesPathInDirectory_LL(std::vector<std::string>& lSz, const std::string& _path, bool _recur,
                                           std::string_view _options);
    static void GetFilesPathInDirectory_LL(std::vector<std::string>& lSz, const std::string& _path, bool _recur,
                                           std::string_view _options, const std::filesystem::path& root,
                                           std::set<std::filesystem::path>& visited);
    // Whether the canonical `path` is `root` or lies under it.
    static bool Inside(const std::filesystem::path& path, const std::filesystem::path& root);
    static bool MatchesPattern(std::string_view name, std::string_view pattern);

    static std::string LoadText(const std::string& _path, bool _interne);
    // The record object of a parsed text, or null; a list or scalar is a cast error.
    static const Json::JsonObject* RecordObject(const Json::JsonValue& parsed);
    static void LogBadFile(std::size_t index, const std::string& folder);
};

template <class T>
T FileUtility::LoadJson(Json::IJsonSerializable<T>& _decodeur, const std::string& _path, bool _interne)
{
    const std::string text = LoadText(_path, _interne);
    const Json::JsonValue parsed = Json::Json::Deserialize(text);
    return _decodeur.Deserialize(RecordObject(parsed));
}

template <class T>
std::vector<T> FileUtility::LoadJsonDirectory(Json::IJsonSerializable<T>& _decodeur, const std::string& _path,
                                              bool _interne)
{
    std::vector<T> records;
    // One bad file must not cost the others: it is logged with its position and skipped.
    auto decode = [&](std::size_t index, const std::string& where, auto&& getText) {
        try {
            const Json::JsonValue parsed = Json::Json::Deserialize(getText());
            const Json::JsonObject* object = parsed.AsObject();
            if (object == nullptr) {
                LogBadFile(index, _path);
                Platform::Core::LogWarning(where + ": the text does not hold a JSON object");
                return;
            }
            records.push_back(_decodeur.Deserialize(object));
        } catch (const std::exception& e) {
            LogBadFile(index, _path);
            // The message names the file: the position alone does not say which one.
            Platform::Core::LogHub::Write(Platform::Core::LogType::Exception, where + ": " + e.what(), where);
        }
    };
    if (_interne) {
        const std::vector<Platform::Engine::TextAsset> assets = Platform::Engine::Resources::LoadAllText(_path);
        for (std::size_t i = 0; i < assets.size(); ++i) {
            decode(i, assets[i].path, [&]() -> const std::string& { return assets[i].text; });
        }
    } else {
        std::vector<std::string> files;
        GetFilesPathInDirectory_LL(files, _path, true, "*.txt");
        for (std::size_t i = 0; i < files.size(); ++i) {
            decode(i, files[i], [&] { return LoadFileInTxt(files[i]); });
        }
    }
    return records;
}

} // namespace Mirabon::Zovudedu::Utilities
