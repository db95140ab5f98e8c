/*
 * Implements a set of fields as a sorted list of GUIDs, plus sub-masks sorted by id that are masks
 * themselves, so that copying, comparing and uniting recurse. Lookups and set operations rely on
 * that order. A missing sub-mask and an empty one mean the same throughout. Full masks are built
 * from the FieldRegistry and cached until its generation changes.
 */
#include "ToolSettings/FieldMask.hpp"

#include <algorithm>
#include <unordered_map>

#include "Foundation/Report.hpp"
#include "ToolSettings/FieldRegistry.hpp"

namespace XQUtil {

namespace {

// `generation` is the registry state that `masks` was built from; `building` is the chain of
// classes whose full masks are under construction.
struct FullMaskCache {
    UInt64 generation = 0;
    std::unordered_map<const QZ::ClassInfo*, QZ::Owner<FieldMask>> masks;
    QZ::Array<const QZ::ClassInfo*> building;
};

FullMaskCache& GetFullMaskCache() {
    static FullMaskCache cache;
    return cache;
}

const FieldMask& GetCachedFullMask(const QZ::ClassInfo* classInfo);

// The class joins `building` before its sub-settings are visited, so a cycle is found at any
// depth. If A holds B and B holds A, the chain is A, B when A turns up again, and that sub-mask is
// left out.
FieldMask BuildFullMask(const QZ::ClassInfo* classInfo) {
    FieldMask mask(classInfo);
    for (const Field* field : FieldRegistry::GetRelatedFields(classInfo)) {
        mask.SetField(*field);
    }
    FullMaskCache& cache = GetFullMaskCache();
    cache.building.push_back(classInfo);
    for (const SubFieldMaskId* id : FieldRegistry::GetRelatedSubFieldMaskIds(classInfo)) {
        const QZ::ClassInfo* subSettings = id->GetSubSettingsClass();
        // Settings that hold settings of their own chain would make the full mask endless.
        if (QZ::Assert(std::ranges::find(cache.building, subSettings) == cache.building.end(),
                       "!IsBeingBuilt (subSettings)", "Sub-settings nest their own class.")) {
            mask.SetSubMask(*id, GetCachedFullMask(subSettings));
        }
    }
    cache.building.pop_back();
    return mask;
}

const FieldMask& GetCachedFullMask(const QZ::ClassInfo* classInfo) {
    FullMaskCache& cache = GetFullMaskCache();
    // A changed registry outdates every cached mask. References handed out earlier end here, so a
    // result of FullOf should not be kept across registrations.
    if (cache.generation != FieldRegistry::GetGeneration()) {
        cache.masks.clear();
        cache.generation = FieldRegistry::GetGeneration();
    }
    if (const auto found = cache.masks.find(classInfo); found != cache.masks.end()) {
        return *found->second;
    }
    // Building may add the masks of sub-settings to the cache, so the new entry is placed only
    // afterwards.
    auto built = std::make_unique<FieldMask>(BuildFullMask(classInfo));
    return *cache.masks.emplace(classInfo, std::move(built)).first->second;
}

}  // namespace

FieldMask::FieldMask(const FieldMask& other, const QZ::ClassInfo* classInfo) : FieldMask(other) {
    this->classInfo = classInfo;
}

FieldMask::FieldMask(const FieldMask& other) : classInfo(other.classInfo), fields(other.fields) {
    subMasks.reserve(other.subMasks.size());
    for (const SubMask& subMask : other.subMasks) {
        // Each sub-mask is cloned, so that the copy shares nothing with its source; copying in
        // order keeps the list sorted.
        subMasks.push_back({subMask.id, std::make_unique<FieldMask>(*subMask.mask)});
    }
}

FieldMask::FieldMask(FieldMask&& other) noexcept = default;

FieldMask& FieldMask::operator=(const FieldMask& other) {
    if (this != &other) {
        // The copy is complete before the old content goes, because `other` may be a sub-mask that
        // this mask owns.
        FieldMask copy(other);
        *this = std::move(copy);
    }
    return *this;
}

FieldMask& FieldMask::operator=(FieldMask&& other) noexcept = default;

FieldMask::~FieldMask() = default;

FieldMask FieldMask::Full(const QZ::ClassInfo* classInfo) {
    return GetCachedFullMask(classInfo);
}

const FieldMask& FieldMask::FullOf(const QZ::ClassInfo* classInfo) {
    return GetCachedFullMask(classInfo);
}

bool FieldMask::IsFieldSet(const Field& field) const {
    return std::ranges::binary_search(fields, field.GetGuid());
}

void FieldMask::SetField(const Field& field) {
    // The lower bound is both the place where the GUID would be and the place to insert it, which
    // keeps the list sorted and free of duplicates.
    const auto position = std::ranges::lower_bound(fields, field.GetGuid());
    if (position == fields.end() || *position != field.GetGuid()) {
        fields.insert(position, field.GetGuid());
    }
}

void FieldMask::SetField(const Field& field, bool set) {
    if (set) {
        SetField(field);
    } else {
        ClearField(field);
    }
}

void FieldMask::ClearField(const Field& field) {
    const auto position = std::ranges::lower_bound(fields, field.GetGuid());
    if (position != fields.end() && *position == field.GetGuid()) {
        fields.erase(position);
    }
}

void FieldMask::ClearAll() {
    fields.clear();
    // Destroys the sub-masks, so references obtained from GetSubMask end here.
    subMasks.clear();
}

bool FieldMask::IsEmpty() const {
    return fields.empty() &&
           std::ranges::all_of(subMasks, [](const SubMask& subMask) { return subMask.mask->IsEmpty(); });
}

bool FieldMask::IsFull() const {
    // Fields beyond the full mask do no harm, and for a class without registered fields even an
    // empty mask is full.
    return Contains(GetCachedFullMask(classInfo));
}

bool FieldMask::Contains(const FieldMask& other) const {
    if (!std::ranges::includes(fields, other.fields)) {
        return false;
    }
    return std::ranges::all_of(other.subMasks, [&](const SubMask& otherSub) {
        const FieldMask* mine = FindSubMask(otherSub.id);
        // A sub-mask that is missing here can only contain an empty one.
        return mine != nullptr ? mine->Contains(*otherSub.mask) : otherSub.mask->IsEmpty();
    });
}

// Works on const masks too, so merely reading a sub-mask may insert an empty one, which no
// comparison notices. The returned reference survives later insertions, since each sub-mask is
// allocated on its own. `subSettings` matters only for a new entry.
FieldMask& FieldMask::FindOrAddSubMask(const QZ::Guid& id, const QZ::ClassInfo* subSettings) const {
    const auto position = std::ranges::lower_bound(subMasks, id, {}, &SubMask::id);
    if (position != subMasks.end() && position->id == id) {
        return *position->mask;
    }
    return *subMasks.insert(position, {id, std::make_unique<FieldMask>(subSettings)})->mask;
}

const FieldMask* FieldMask::FindSubMask(const QZ::Guid& id) const {
    const auto position = std::ranges::lower_bound(subMasks, id, {}, &SubMask::id);
    return position != subMasks.end() && position->id == id ? position->mask.get() : nullptr;
}

FieldMask& FieldMask::GetSubMask(const SubFieldMaskId& id) {
    return FindOrAddSubMask(id.GetGuid(), id.GetSubSettingsClass());
}

const FieldMask& FieldMask::GetSubMask(const SubFieldMaskId& id) const {
    return FindOrAddSubMask(id.GetGuid(), id.GetSubSettingsClass());
}

void FieldMask::SetSubMask(const SubFieldMaskId& id, const FieldMask& subMask) {
    // Replaces the former content rather than uniting with it; the copy takes the class named by
    // the id, whatever class `subMask` has.
    GetSubMask(id) = FieldMask(subMask, id.GetSubSettingsClass());
}

void FieldMask::ClearSubMask(const SubFieldMaskId& id) {
    if (FieldMask* found = const_cast<FieldMask*>(FindSubMask(id.GetGuid()))) {
        // Empties the sub-mask but keeps its entry, so references to it remain valid.
        found->ClearAll();
    }
}

FieldMask& FieldMask::operator|=(const FieldMask& other) {
    if (this == &other) {
        return *this;
    }
    QZ::Array<QZ::Guid> united;
    united.reserve(fields.size() + other.fields.size());
    // The union needs both lists sorted and a separate output: {1, 3} and {2, 3} give {1, 2, 3}.
    std::ranges::set_union(fields, other.fields, std::back_inserter(united));
    fields = std::move(united);
    for (const SubMask& otherSub : other.subMasks) {
        if (!otherSub.mask->IsEmpty()) {
            FindOrAddSubMask(otherSub.id, otherSub.mask->GetClassInfo()) |= *otherSub.mask;
        }
    }
    return *this;
}

bool operator==(const FieldMask& left, const FieldMask& right) {
    // Containment both ways makes masks equal even if just one has an entry for an empty sub-mask;
    // their classes are not compared.
    return left.Contains(right) && right.Contains(left);
}

QZ::Ref<FieldMask, QZ::Counter> CreateFieldMask(const QZ::ClassInfo* classInfo, const FieldMask* source) {
    if (classInfo != nullptr) {
        if (const auto* factory = classInfo->GetProperties().Find(FieldMaskProperty);
            factory != nullptr && factory->value != nullptr) {
            // A class can supply its own kind of mask through FieldMaskProperty; when its factory
            // returns null, a plain FieldMask is made below.
            if (QZ::Owner<FieldMask> made = factory->value(source)) {
                return made;
            }
        }
    }
    return source != nullptr ? std::make_shared<FieldMask>(*source, classInfo)
                             : std::make_shared<FieldMask>(classInfo);
}

}  // namespace XQUtil
