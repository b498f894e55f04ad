/*
 * Reads the catalogue file and turns its JSON into typed lists of items, foods and levels, or
 * throws a CatalogueError at the first fault. LoadCatalogue fetches the text, hands it to
 * ParseCatalogue and logs any failure before passing it on. Parsing goes through a Reader, which
 * checks the kind of each value it returns and puts the file's path and the place in the message.
 * No partly filled catalogue is returned: a single bad record rejects the whole file.
 */
#include "game/economy/CatalogueParser.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "game/economy/CatalogueError.h"

namespace {

using nlohmann::json;

std::string Quote(std::string_view s) {
    return "'" + std::string(s) + "'";
}

// "object", "array" or the value itself, for messages about a value of the wrong kind.
std::string Describe(const json& v) {
    // Objects and arrays are named by type alone, as their dump could be the whole file. A text
    // "12" is described as string "12", quotes included, which tells it from the number.
    if (v.is_object() || v.is_array()) return v.type_name();
    std::string text = v.dump();
    // 37 characters and three dots keep the shortened value at 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return std::string(v.type_name()) + " " + text;
}

// Walks one document; every check names where in the file it looked.
class Reader {
  public:
    // Only a reference to the path is kept, so the string must outlive the reader.
    explicit Reader(const std::string& path) : path_(path) {}

    // Each failed check ends here by throwing, so code after a check can rely on it having passed.
    [[noreturn]] void Fail(const std::string& fault) const {
        throw CatalogueError("catalogue " + path_ + ": " + fault);
    }

    // `what` names the key's role in messages: "section", "category" or "key".
    const json& Member(const json& object, std::string_view key, const std::string& where,
                       const char* what) const {
        // Callers check that the value is an object first; find on any other kind reports nothing
        // found, and the message would wrongly speak of a missing key.
        auto it = object.find(key);
        if (it == object.end())
            Fail((where.empty() ? "" : where + ": ") + what + " " + Quote(key) + " is missing");
        // The result points into the document and is valid only as long as the document is.
        return *it;
    }

    void ExpectObject(const json& v, const std::string& label) const {
        if (!v.is_object()) Fail(label + " is not an object (found " + Describe(v) + ")");
    }
    void ExpectArray(const json& v, const std::string& label) const {
        if (!v.is_array()) Fail(label + " is not an array (found " + Describe(v) + ")");
    }

    std::string String(const json& object, std::string_view key, const std::string& where) const {
        const json& v = Member(object, key, where, "key");
        if (!v.is_string())
            Fail(where + ": key " + Quote(key) + " is not a string (found " + Describe(v) + ")");
        return v.get<std::string>();
    }

    // Accepts whole numbers that fit 32 bits. 2147483647 passes, 2147483648 fails as out of range,
    // and 3.0 or "3" fails as not an integer.
    std::int32_t Int32(const json& object, std::string_view key, const std::string& where) const {
        const json& v = Member(object, key, where, "key");
        const std::string label = where + ": key " + Quote(key);
        // Unsigned values are tested first because the library counts them as integers too, and
        // one above the signed 64-bit range would come out wrong if read as int64.
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                Fail(label + " is outside the 32-bit range (found " + v.dump() + ")");
        } else if (v.is_number_integer()) {
            // Reached by negative numbers read from the text, so the lower bound is the one that
            // matters for them.
            const std::int64_t n = v.get<std::int64_t>();
            if (n < std::numeric_limits<std::int32_t>::min() ||
                n > std::numeric_limits<std::int32_t>::max())
                Fail(label + " is outside the 32-bit range (found " + v.dump() + ")");
        } else {
            Fail(label + " is not an integer (found " + Describe(v) + ")");
        }
        return static_cast<std::int32_t>(v.get<std::int64_t>());
    }

    // A count or an amount: a negative one would turn a purchase into a gain.
    std::int32_t Amount(const json& object, std::string_view key, const std::string& where) const {
        const std::int32_t n = Int32(object, key, where);
        if (n < 0)
            Fail(where + ": key " + Quote(key) + " is negative (found " + std::to_string(n) + ")");
        return n;
    }

    // The array at section/category, checked down to its elements being objects.
    const json& Records(const json& root, std::string_view section,
                        std::string_view category) const {
        const json& s = Member(root, section, "", "section");
        ExpectObject(s, "section " + Quote(section));
        const json& list = Member(s, category, Quote(section), "category");
        const std::string where = Quote(section) + "/" + Quote(category);
        ExpectArray(list, where);
        // All elements are checked before the caller reads the first, so a stray number at the end
        // of a list is reported ahead of a missing key in its first record.
        for (std::size_t i = 0; i < list.size(); ++i)
            ExpectObject(list[i], where + "[" + std::to_string(i) + "]");
        return list;
    }

  private:
    const std::string& path_;
};

// Builds the place shown in messages: section "food", category "meals" and index 2 give
// 'food'/'meals'[2].
std::string Where(std::string_view section, std::string_view category, std::size_t index) {
    return Quote(section) + "/" + Quote(category) + "[" + std::to_string(index) + "]";
}

ItemList ReadItems(const Reader& r, const json& root, const ItemCategory& c,
                   const BoughtPredicate& isBought) {
    ItemList out;
    const json& list = r.Records(root, c.section, c.category);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = Where(c.section, c.category, i);
        std::string id = r.String(list[i], "id", where);
        std::string title = r.String(list[i], "title", where);
        const std::int32_t levelUnlock = r.Int32(list[i], "levelUnlock", where);
        const std::int32_t price = r.Amount(list[i], "price", where);
        // The bought state comes from the caller, not the file; with an empty predicate each item
        // counts as not bought. The id is asked about here because the next statement moves it
        // away.
        const bool bought = isBought && isBought(id);
        out.push_back(std::make_shared<Item>(std::move(id), std::move(title), levelUnlock, price,
                                             bought, false));
    }
    return out;
}

// Differs from ReadItems in the two extra numbers: restors may not be negative, while shelf may be
// any 32-bit integer as far as this check goes.
FoodList ReadFoods(const Reader& r, const json& root, std::string_view type) {
    FoodList out;
    const json& list = r.Records(root, kFoodSection, type);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = Where(kFoodSection, type, i);
        std::string id = r.String(list[i], "id", where);
        std::string title = r.String(list[i], "title", where);
        const std::int32_t levelUnlock = r.Int32(list[i], "levelUnlock", where);
        const std::int32_t price = r.Amount(list[i], "price", where);
        const std::int32_t restors = r.Amount(list[i], "restors", where);
        const std::int32_t shelf = r.Int32(list[i], "shelf", where);
        out.push_back(std::make_shared<Food>(std::move(id), std::move(title), levelUnlock, price,
                                             restors, shelf));
    }
    return out;
}

// The level table must count up from 1 without gaps, so that row n is level n + 1.
std::vector<Level> ReadLevels(const Reader& r, const json& root) {
    const json& list = r.Member(root, kLevelsKey, "", "section");
    const std::string name = Quote(kLevelsKey);
    r.ExpectArray(list, "section " + name);
    if (list.empty()) r.Fail("section " + name + " holds no level");
    std::vector<Level> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = name + "[" + std::to_string(i) + "]";
        r.ExpectObject(list[i], where);
        const std::int32_t id = r.Int32(list[i], "id", where);
        const std::int32_t xp = r.Amount(list[i], "xp", where);
        const std::int32_t coins = r.Amount(list[i], "coins", where);
        // Index 0 must hold id 1, index 1 id 2 and so on; a table with ids 1, 2, 4 fails at index
        // 2, where 3 is expected.
        if (id != static_cast<std::int32_t>(i + 1))
            r.Fail(where + ": id is " + std::to_string(id) + ", expected " + std::to_string(i + 1) +
                   " (levels count up from 1 without gaps)");
        out.emplace_back(id, xp, coins);
    }
    return out;
}

// Every reminder category is an array of objects with a "message" text.
void CheckNotifications(const Reader& r, const json& root) {
    const json& section = r.Member(root, kNotificationKey, "", "section");
    const std::string name = Quote(kNotificationKey);
    r.ExpectObject(section, "section " + name);
    for (const auto& [category, list] : section.items()) {
        const std::string where = name + "/" + Quote(category);
        r.ExpectArray(list, where);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            r.ExpectObject(list[i], at);
            // Called for its check alone; the returned text is dropped.
            r.String(list[i], "message", at);
        }
    }
}

}  // namespace

std::string ReadCatalogueText(const std::string& path) {
    const Reader r(path);
    std::string local = path;
    if (path.find("://") != std::string::npos) {
        constexpr std::string_view scheme = "file://";
        if (path.rfind(scheme, 0) != 0) r.Fail("cannot fetch this address (only file:// is read)");
        local = path.substr(scheme.size());
    }
    // With an error code these queries do not throw; a path that cannot be examined is reported as
    // not found.
    std::error_code ec;
    if (!std::filesystem::exists(local, ec)) r.Fail("file not found");
    if (!std::filesystem::is_regular_file(local, ec)) r.Fail("not a regular file");
    // Binary mode keeps the bytes as they are in the file, with no line-end conversion.
    std::ifstream in(local, std::ios::binary);
    if (!in) r.Fail(std::string("cannot be opened (") + std::strerror(errno) + ")");
    std::ostringstream text;
    // An empty file gives an empty string here and is rejected later, when it is parsed.
    text << in.rdbuf();
    if (in.bad()) r.Fail("cannot be read");
    return text.str();
}

Catalogue ParseCatalogue(std::string text, const std::string& path,
                         const BoughtPredicate& isBought) {
    const Reader r(path);
    // Held by a shared pointer because the document goes into the result and must outlive this
    // call.
    auto document = std::make_shared<json>();
    // The parse error is caught before its base class, since the two texts are trimmed at
    // different markers. If the marker is not found, the library's full text is used.
    try {
        *document = json::parse(text);
    } catch (const json::parse_error& e) {
        // nlohmann's text reads "[json.exception.parse_error.101] parse error at line 3, ...".
        std::string what = e.what();
        const std::string_view marker = "parse error at ";
        const auto at = what.find(marker);
        r.Fail(at == std::string::npos ? what : what.substr(at + marker.size()));
    } catch (const json::exception& e) {
        // Any other fault of the text, such as a number too large for a double:
        // "[json.exception.out_of_range.406] number overflow parsing '1e999'".
        std::string what = e.what();
        const auto at = what.find("] ");
        r.Fail(at == std::string::npos ? what : what.substr(at + 2));
    }
    const json& root = *document;
    r.ExpectObject(root, "the file");

    Catalogue c;
    // Positions 0 to 16 are the rooms. The loop after the foods takes 17 to 21, so each list's
    // index still matches its ItemListId.
    for (std::size_t i = 0; i < kRoomCategoryCount; ++i) {
        c.itemLists[i] = ReadItems(r, root, kItemCategories[i], isBought);
        // The elements are shared pointers, so both lists refer to the same item and a change made
        // through one is seen through the other.
        c.allItemsList.insert(c.allItemsList.end(), c.itemLists[i].begin(), c.itemLists[i].end());
    }
    for (std::size_t i = 0; i < kFoodTypes.size(); ++i) {
        c.foodLists[i] = ReadFoods(r, root, kFoodTypes[i]);
        c.allFoodList.insert(c.allFoodList.end(), c.foodLists[i].begin(), c.foodLists[i].end());
    }
    for (std::size_t i = kRoomCategoryCount; i < kItemCategories.size(); ++i) {
        c.itemLists[i] = ReadItems(r, root, kItemCategories[i], isBought);
        c.allItemsList.insert(c.allItemsList.end(), c.itemLists[i].begin(), c.itemLists[i].end());
    }
    c.levels = ReadLevels(r, root);
    CheckNotifications(r, root);

    c.path = path;
    // Moved only now, after parsing has read it; the text and the document are both kept in the
    // result.
    c.text = std::move(text);
    c.document = std::move(document);
    return c;
}

Catalogue LoadCatalogue(const std::string& path, const BoughtPredicate& isBought) {
    try {
        // The original path goes along with the text, so messages from both steps name the file
        // the same way.
        return ParseCatalogue(ReadCatalogueText(path), path, isBought);
    } catch (const CatalogueError& e) {
        // This handler must come before the general one: a CatalogueError already names the file
        // and would otherwise get the "catalogue" prefix twice.
        eng::LogError(e.what());
        throw;
    } catch (const std::exception& e) {
        // Whatever else goes wrong is still the one line naming the file.
        const CatalogueError error("catalogue " + path + ": " + e.what());
        // Callers therefore have a single exception type to catch, already logged when it reaches
        // them.
        eng::LogError(error.what());
        throw error;
    }
}
