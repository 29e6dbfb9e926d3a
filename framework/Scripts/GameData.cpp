/*
 * Turns the player's profile into one JSON text and back, and pulls its catalogue indices into
 * range. ForEachField walks the list in ProfileFields.def and hands a visitor each field's kind
 * tag, key and member; ToJson runs it with Writer and FromJson with Reader, so both sides share
 * one set of keys. Overload resolution on the tag and the member's type picks how a value is
 * handled. Nested readers add their bad paths to one shared problems list, which FromJson logs as
 * a single line.
 */
#include "framework/Scripts/GameData.h"

#include "engine/core/Log.h"
#include "framework/Scripts/SaveFieldReader.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Json = nlohmann::ordered_json;
using Engine::Log;

namespace {

// Reads an array of nested records, dropping (and noting) entries that are not objects or that
// their own reader rejects.
template <typename Record>
std::vector<Record> ReadRecords(SaveFieldReader& reader, const char* key) {
    std::vector<Record> out;
    const Json* array = reader.Array(key);
    if (!array) return out;
    // The index is the place in the stored array, not in the result: of three entries with a bad
    // second one, the path ending in [1] is noted and two records remain, the third entry now at
    // index 1.
    for (size_t i = 0; i < array->size(); ++i) {
        const std::string entryPath = reader.PathOf(fmt::format("{}[{}]", key, i));
        const Json& entry = (*array)[i];
        if (!entry.is_object()) {
            reader.Problems().push_back(entryPath);
            continue;
        }
        SaveFieldReader entryReader(entry, reader.Problems(), entryPath);
        if (auto record = Record::FromJson(entryReader)) out.push_back(std::move(*record));
    }
    return out;
}

// Without a usable array the default stays. Otherwise the stored values replace it: surplus
// entries are noted under the key and cut off, while a shorter array gives a shorter list, with no
// padding.
void ReadBoosters(SaveFieldReader& reader, const char* key, std::vector<int>& out) {
    const Json* array = reader.Array(key);
    if (!array) return;
    if (array->size() > GameData::kBoosterCount) reader.Note(key);
    out.clear();
    for (size_t i = 0; i < array->size() && i < GameData::kBoosterCount; ++i) {
        // Starts at 0 so that an element CountElement leaves untouched still takes its slot and
        // the ones behind it keep their positions.
        int value = 0;
        reader.CountElement((*array)[i], fmt::format("{}[{}]", key, i), value);
        out.push_back(value);
    }
}

// Every key of the text in its order, once, for the writer and the reader alike: the list of
// ProfileFields.def, each field with its kind.
template <typename Record, typename Visitor>
void ForEachField(Record& d, Visitor& v) {
// The member's name becomes the JSON key, so renaming a field in the list makes older texts load
// its default instead of their stored value. The default in the list falls into the unused
// variadic part here.
#define PROFILE_FIELD(kind, name, ...) v(ProfileField::kind{}, #name, d.name);
#define RECORD_FIELD(kind, name) v(ProfileField::kind{}, #name, d.name);
#include "framework/Scripts/ProfileFields.def"
#undef PROFILE_FIELD
#undef RECORD_FIELD
}

// Most kinds are written by their record type; the two unused keys are constants, written as they
// are whatever the record holds.
struct Writer {
    Json j;
    template <typename Kind, typename Value>
    void operator()(Kind, const char* key, const Value& value) { Put(key, value); }
    // A plain overload wins over an equally good template, so these two tags never reach Put.
    void operator()(ProfileField::AlwaysZero, const char* key, int) { j[key] = 0; }
    void operator()(ProfileField::AlwaysNull, const char* key, const std::optional<std::string>&) { j[key] = nullptr; }

    void Put(const char* key, int value) { j[key] = value; }
    void Put(const char* key, int64_t value) { j[key] = value; }
    void Put(const char* key, const std::vector<int>& value) { j[key] = value; }
    void Put(const char* key, const std::optional<std::string>& text) { j[key] = text ? Json(*text) : Json(nullptr); }
    void Put(const char* key, const std::optional<std::vector<std::string>>& list) {
        j[key] = list ? Json(*list) : Json(nullptr);
    }
    void Put(const char* key, const std::optional<DailyMainReward>& reward) {
        j[key] = reward ? reward->ToJson() : Json(nullptr);
    }
    template <typename Record>
    void Put(const char* key, const std::vector<Record>& records) {
        Json array = Json::array();
        for (const auto& r : records) array.push_back(r.ToJson());
        j[key] = std::move(array);
    }
};

// Each kind is read by its record type; the two unused keys are never read.
struct Reader {
    SaveFieldReader& r;
    template <typename Kind, typename Value>
    void operator()(Kind, const char* key, Value& value) { Take(key, value); }
    void operator()(ProfileField::Count, const char* key, int& value) { r.Count(key, value); }
    void operator()(ProfileField::Level, const char* key, int& value) { r.IntWithin(key, value, 0, ProfileField::Level::kMax); }
    void operator()(ProfileField::AlwaysZero, const char*, int&) {}
    void operator()(ProfileField::AlwaysNull, const char*, std::optional<std::string>&) {}

    void Take(const char* key, int& value) { r.Int(key, value); }
    void Take(const char* key, int64_t& value) { r.Long(key, value); }
    void Take(const char* key, std::vector<int>& value) { ReadBoosters(r, key, value); }
    void Take(const char* key, std::optional<std::string>& text) { r.Text(key, text); }
    void Take(const char* key, std::optional<std::vector<std::string>>& list) { r.TextList(key, list); }
    void Take(const char* key, std::optional<DailyMainReward>& reward) {
        if (const Json* object = r.Object(key)) {
            SaveFieldReader rewardReader(*object, r.Problems(), r.PathOf(key));
            reward = DailyMainReward::FromJson(rewardReader);
        }
    }
    template <typename Record>
    void Take(const char* key, std::vector<Record>& records) { records = ReadRecords<Record>(r, key); }
};

}  // namespace

// The arguments of dump ask for no indentation and leave non-ASCII characters as UTF-8. Keys come
// out in visiting order because ordered_json keeps insertion order.
std::string GameData::ToJson() const {
    Writer w;
    ForEachField(*this, w);
    // Texts come from the player's own profile and the catalogue; replacing a broken UTF-8
    // sequence keeps the save from failing as a whole.
    return w.j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<GameData> GameData::FromJson(std::string_view text) {
    // With exceptions switched off, broken text gives a discarded value instead of a throw. The
    // text null does parse, and is turned away by the object check below.
    const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        Log::Warning("Stored profile is not valid JSON ({} characters)", text.size());
        return std::nullopt;
    }
    if (!j.is_object()) {
        Log::Warning("Stored profile is not a JSON object");
        return std::nullopt;
    }
    GameData d;
    std::vector<std::string> problems;
    SaveFieldReader r(j, problems);
    Reader reader{r};
    ForEachField(d, reader);
    if (!problems.empty()) {
        // Keeps the log line short for a badly damaged profile: 15 problems give 12 names and "and
        // 3 more".
        constexpr size_t kNamed = 12;
        const size_t named = std::min(problems.size(), kNamed);
        std::string list = fmt::format("{}", fmt::join(problems.begin(), problems.begin() + static_cast<long>(named), ", "));
        if (problems.size() > named) list += fmt::format(" and {} more", problems.size() - named);
        Log::Warning("Stored profile has unreadable fields, defaults kept (numbers beyond their range take the nearest value): {}", list);
    }
    return d;
}

bool GameData::IsValidProfileText(const std::optional<std::string>& text) {
    return text && !text->empty() && *text != "null";
}

bool GameData::FitToCatalogue(int wormCount, int foodCount, int backgroundCount, int calendarDays) {
    bool changed = false;
    // With five worms, index 4 stays and 7 becomes the fallback. A count of zero or less leaves
    // the index alone, since there is nothing to compare it with.
    const auto fit = [&changed](int& index, int count, int fallback) {
        if (count > 0 && (index < 0 || index >= count)) {
            index = fallback;
            changed = true;
        }
    };
    fit(selectedWorm, wormCount, 0);
    fit(selectedFood, foodCount, 0);
    fit(selectedBackground, backgroundCount, 0);
    fit(wormDiscountIndex, wormCount, -1);
    fit(currentDay, calendarDays, 0);
    // Checked apart from fit because -1 is a legal value here: with 7 days, -1 to 6 stay and 7
    // becomes -1.
    if (calendarDays > 0 && (lastClaimedDay < -1 || lastClaimedDay >= calendarDays)) {
        lastClaimedDay = -1;
        changed = true;
    }
    return changed;
}

}  // namespace Zelmora::Game
