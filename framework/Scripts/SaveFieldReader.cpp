/*
 * Copies values out of one JSON object into fields that the caller has already filled with
 * defaults. The typed readers look their key up with Find, leave the field alone when it is
 * missing, and otherwise convert the value; what cannot be taken as it stands goes through Note,
 * which appends its full path to the caller's problems list. The number readers share WholeNumber,
 * which returns nothing for a value that is not a whole number and the nearest bound, with a flag,
 * for one too large or too small.
 */
#include "framework/Scripts/SaveFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelmora::Game {

namespace {
// Whole numbers only; a float that holds a whole number (3.0) is accepted because some JSON
// writers emit every number that way. A whole number beyond what the field can hold reads as the
// nearest bound and sets *clamped: a balance saved past the largest value keeps the largest value
// rather than being thrown away.
template <typename T>
std::optional<T> WholeNumber(const SaveFieldReader::Json& v, bool* clamped = nullptr) {
    constexpr T lowest = std::numeric_limits<T>::min();
    constexpr T highest = std::numeric_limits<T>::max();
    const auto bound = [clamped](T value) {
        if (clamped) *clamped = true;
        return std::optional<T>(value);
    };
    if (v.is_number_integer()) {
        // nlohmann::json parses non-negative integers as unsigned, so they are tested first: read
        // as int64_t, a value above its maximum would turn negative and end at the wrong bound.
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(highest)) return bound(highest);
            return static_cast<T>(u);
        }
        const auto i = v.get<int64_t>();
        if (i < lowest) return bound(lowest);
        if (i > highest) return bound(highest);
        return static_cast<T>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The bounds are exact powers of two, so the comparison is exact for both widths.
        const double lo = static_cast<double>(lowest);
        // The largest int64_t has no exact double, so the upper limit is one past it, 2^63, and is
        // compared with >=. For int the limit is 2147483648.
        const double hi = -lo;
        // Infinity equals its own floor, so it needs the separate finite test to be refused.
        if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        if (d < lo) return bound(lowest);
        if (d >= hi) return bound(highest);
        return static_cast<T>(d);
    }
    return std::nullopt;
}
}  // namespace

SaveFieldReader::SaveFieldReader(const Json& object, std::vector<std::string>& problems, std::string path)
    : object(object), problems(problems), path(std::move(path)) {}

const SaveFieldReader::Json* SaveFieldReader::Find(const char* key) const {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::string SaveFieldReader::PathOf(const std::string& key) const {
    if (path.empty()) return key;
    // An index joins without a dot: under path "a", "[2]" gives "a[2]" while "b" gives "a.b".
    if (!key.empty() && key.front() == '[') return path + key;
    return path + "." + key;
}

void SaveFieldReader::Note(const std::string& relativePath) { problems.push_back(PathOf(relativePath)); }

void SaveFieldReader::Int(const char* key, int& out) {
    const Json* v = Find(key);
    if (!v) return;
    bool clamped = false;
    const auto n = WholeNumber<int>(*v, &clamped);
    if (n) out = *n;
    // A clamped number is both stored and noted: 3000000000 leaves 2147483647 in the field.
    if (!n || clamped) Note(key);
}

void SaveFieldReader::Count(const char* key, int& out) {
    if (const Json* v = Find(key)) CountElement(*v, key, out);
}

void SaveFieldReader::CountElement(const Json& value, const std::string& relativePath, int& out) {
    bool clamped = false;
    const auto n = WholeNumber<int>(value, &clamped);
    if (n && *n >= 0) {
        out = *n;
        if (clamped) Note(relativePath);
        return;
    }
    // Two cases get here: a negative number, which then becomes 0, and a value that is no whole
    // number, which leaves the field as it was.
    Note(relativePath);
    if (n) out = 0;
}

void SaveFieldReader::IntWithin(const char* key, int& out, int lo, int hi) {
    const Json* v = Find(key);
    if (!v) return;
    // Read at 64 bits so that a number too big for int is still compared with lo and hi. One
    // beyond 64 bits comes back as a 64-bit bound, which lies outside any int range and is noted
    // below, so no clamped flag is needed.
    const auto n = WholeNumber<int64_t>(*v);
    if (!n) {
        Note(key);
        return;
    }
    // With a range of 0 to 9999, 12000 is noted and stored as 9999.
    if (*n < lo || *n > hi) Note(key);
    out = static_cast<int>(std::clamp<int64_t>(*n, lo, hi));
}

void SaveFieldReader::Long(const char* key, int64_t& out) {
    const Json* v = Find(key);
    if (!v) return;
    // An instant beyond the 64-bit range is no instant at all: it keeps its default.
    bool clamped = false;
    const auto n = WholeNumber<int64_t>(*v, &clamped);
    if (n && !clamped) out = *n;
    else Note(key);
}

void SaveFieldReader::Bool(const char* key, bool& out) {
    const Json* v = Find(key);
    if (!v) return;
    // The numbers 1 and 0 are not taken as booleans; they are noted and the default stays.
    if (v->is_boolean()) out = v->get<bool>();
    else Note(key);
}

void SaveFieldReader::Text(const char* key, std::optional<std::string>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (v->is_string()) out = v->get<std::string>();
    else if (v->is_null()) out.reset();
    else Note(key);
}

void SaveFieldReader::TextList(const char* key, std::optional<std::vector<std::string>>& out) {
    const Json* v = Find(key);
    if (!v) return;
    if (v->is_null()) {
        out.reset();
        return;
    }
    if (!v->is_array()) {
        Note(key);
        return;
    }
    // Collected apart and moved in whole, so the default list is replaced and not added to, even
    // when no entry turns out to be a text.
    std::vector<std::string> list;
    list.reserve(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        const Json& entry = (*v)[i];
        // The index noted is the position in the stored array, not in the shortened list.
        if (entry.is_string()) list.push_back(entry.get<std::string>());
        else Note(std::string(key) + "[" + std::to_string(i) + "]");
    }
    out = std::move(list);
}

// The pointer returned points into the JSON object itself, so it is good only while that object
// lives unchanged.
const SaveFieldReader::Json* SaveFieldReader::Array(const char* key) {
    const Json* v = Find(key);
    if (!v || v->is_null()) return nullptr;
    if (v->is_array()) return v;
    Note(key);
    return nullptr;
}

const SaveFieldReader::Json* SaveFieldReader::Object(const char* key) {
    const Json* v = Find(key);
    if (!v || v->is_null()) return nullptr;
    if (v->is_object()) return v;
    Note(key);
    return nullptr;
}

}  // namespace Zelmora::Game
