/*
 * Lays out the stored fields of database classes and merges them with those of their bases and
 * with computed fields. The constructor replays the class history and fixes offsets within the
 * class's own part of the block; Resolve later shifts that part behind the base's block and caches
 * the result, which schema queries read. Computed fields live in one shared registry, whose
 * generation counter, together with that of the class registry, tells Resolve when its cache is
 * stale.
 */
#include "ObjectDatabase/DynamicClass.hpp"

#include <algorithm>

#include "Foundation/Report.hpp"
#include "ObjectDatabase/DynamicObject.hpp"
#include "ObjectDatabase/ResolvedClass.hpp"

namespace ODB {

namespace {

// Fields are held by pointer, so the names and properties that cached schemas point to stay put
// while the array grows.
struct ComputedRegistry {
    QZ::Array<QZ::Owner<Imp::ComputedField>> fields;
    UInt64 generation = 1;
};

ComputedRegistry& GetComputedRegistry() {
    // Built on first use, so static registrations can add fields in whatever order they are
    // constructed.
    static ComputedRegistry registry;
    return registry;
}

// Rounds up to a multiple of a nonzero alignment: 13 at 8 gives 20 / 8 * 8 = 16, and 16 stays 16.
UInt32 AlignUp(UInt32 offset, UInt32 alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

}  // namespace

DynamicClass::DynamicClass(std::string_view name, QZ::PropertyList properties)
    : QZ::ClassInfo(name, std::move(properties)) {
    if (const ClassHistory* found = GetProperties().Find<ClassHistory>()) {
        history = *found;
    }
    const auto& steps = history.GetSteps();
    for (UInt32 index = 0; index < steps.size(); ++index) {
        if (const auto* add = std::get_if<AddFieldOperation>(&steps[index])) {
            if (!QZ::Precondition(add->GetType() != nullptr, "add->GetType () != nullptr")) {
                continue;
            }
            historyFields.push_back(std::make_unique<Imp::HistoryField>(
                Imp::HistoryField{add->GetName(), add->GetType(), add->GetFlags(), add->GetInitialValue(),
                                  add->GetFieldProperty(), add->GetSourceFieldBase(), this, index}));
        } else if (const auto* removed = std::get_if<DeleteFieldOperation>(&steps[index])) {
            // Only a current field matches, so a name can come back: add X, delete X, add X leaves
            // two history fields, the first closed by step 1 and the second current.
            const auto found = std::ranges::find_if(historyFields, [&](const auto& field) {
                return field->IsCurrent() && field->name == removed->GetName();
            });
            if (found != historyFields.end()) {
                (*found)->deleteStep = index;
            }
        }
    }
    // The block is laid out by falling alignment, so that padding is only left at its end; the fields keep
    // their history order everywhere else.
    QZ::Array<Imp::HistoryField*> byAlignment;
    for (const auto& field : historyFields) {
        if (field->IsCurrent()) {
            byAlignment.push_back(field.get());
        }
    }
    std::ranges::stable_sort(byAlignment, std::ranges::greater{},
                             [](const Imp::HistoryField* field) { return field->type->GetAlignment(); });
    // Fields of 1, 8 and 4 bytes, each aligned to its size, land at 12, 0 and 8, so ownSize is 13;
    // the end is not rounded up.
    for (Imp::HistoryField* field : byAlignment) {
        const auto alignment = static_cast<UInt32>(field->type->GetAlignment());
        field->offset = AlignUp(ownSize, alignment);
        ownSize = field->offset + static_cast<UInt32>(field->type->GetSize());
        ownAlignment = std::max(ownAlignment, alignment);
        if (field->descriptor != nullptr) {
            const_cast<FieldBase*>(field->descriptor)->owner = this;
        }
    }
}

DynamicClass::~DynamicClass() {
    for (const auto& field : historyFields) {
        if (field->descriptor != nullptr && field->descriptor->owner == this) {
            auto* descriptor = const_cast<FieldBase*>(field->descriptor);
            descriptor->owner = nullptr;
            descriptor->offset = Imp::UnresolvedOffset;
        }
    }
}

const DynamicClass* DynamicClass::Find(const QZ::Guid& guid) {
    return dynamic_cast<const DynamicClass*>(QZ::ClassInfo::Find(guid));
}

const DynamicClass* DynamicClass::GetBaseDynamicClass() const {
    if (const auto* base = dynamic_cast<const DynamicClass*>(GetBase())) {
        return base;
    }
    for (const ClassHistory::Step& step : history.GetSteps()) {
        if (const auto* baseStep = std::get_if<ClassHistory::BaseClassStep>(&step)) {
            return baseStep->base;
        }
    }
    return nullptr;
}

// The reference lasts until a rebuild replaces the cached form, so do not hold it across
// registrations.
const Imp::ResolvedClass& DynamicClass::Resolve() const {
    const UInt64 generation = QZ::ClassInfo::GetRegistryGeneration();
    const UInt64 computedGeneration = GetComputedRegistry().generation;
    if (resolved != nullptr && resolvedGeneration == generation &&
        resolvedComputedGeneration == computedGeneration) {
        return *resolved;
    }
    auto next = std::make_unique<Imp::ResolvedClass>();
    const DynamicClass* base = GetBaseDynamicClass();
    if (resolving || !QZ::Assert(base != this, "base != this")) {
        base = nullptr;  // a cycle of bases
    }
    resolving = true;
    // If A and B name each other as base, resolving A enters B, which finds A in progress and is
    // built and cached without a base; A then goes on top of B.
    if (base != nullptr && !base->resolving) {
        const Imp::ResolvedClass& baseResolved = base->Resolve();
        next->base = base;
        // Base places are a prefix of the derived ones, so a place index means the same in both.
        // With a base block of 13 bytes and an own alignment of 8, the own fields start at 16.
        next->chain = baseResolved.chain;
        next->places = baseResolved.places;
        next->ownOffset = AlignUp(baseResolved.blockSize, ownAlignment);
    }
    resolving = false;
    next->chain.push_back(this);
    next->blockSize = next->ownOffset + ownSize;

    for (const auto& field : historyFields) {
        if (!field->IsCurrent()) {
            continue;
        }
        const UInt32 offset = next->ownOffset + field->offset;
        next->places.push_back({offset, field.get()});
        if (field->descriptor != nullptr) {
            field->descriptor->offset = offset;
        }
        next->schema.push_back({field->name, field->type, FieldKind::Stored, &field->property,
                                field->descriptor, this, FieldId(field.get()), offset});
    }
    for (const auto& computed : GetComputedRegistry().fields) {
        if (computed->owner == this) {
            next->schema.push_back({computed->name, computed->type, computed->kind, &computed->property,
                                    nullptr, this, FieldId(), 0});
        }
    }
    if (next->base != nullptr) {
        // The base's schema is already merged, so one level is enough. An own field hides an
        // inherited one of the same name here, but the hidden one keeps its place in the block.
        for (const SchemaField& inherited : next->base->Resolve().schema) {
            const bool hidden = std::ranges::any_of(
                next->schema, [&](const SchemaField& own) { return own.name == inherited.name; });
            if (!hidden) {
                next->schema.push_back(inherited);
            }
        }
    }
    resolved = std::move(next);
    resolvedGeneration = generation;
    resolvedComputedGeneration = computedGeneration;
    return *resolved;
}

QZ::Array<DynamicClass::SchemaField> DynamicClass::GetSchema() const {
    return Resolve().schema;
}

QZ::Optional<DynamicClass::SchemaField> DynamicClass::FindField(std::string_view name) const {
    for (const SchemaField& field : Resolve().schema) {
        if (field.name == name) {
            return field;
        }
    }
    return std::nullopt;
}

DynamicClass& DynamicClass::AddNewField(QZ::String name, const FieldType* type, UInt32 /*flags*/,
                                        Expression expression, FieldProperty property) {
    Imp::AddComputedField(this, std::move(name), type, FieldKind::Expression, std::move(expression),
                          std::move(property));
    return *this;
}

ExpressionFieldStatic::ExpressionFieldStatic(const DynamicClass& dynamicClass, QZ::String name)
    : dynamicClass(&dynamicClass), name(std::move(name)) {}

ExpressionFieldStatic::~ExpressionFieldStatic() {
    // This only compares the class's address and does not read the class. All computed fields of
    // that name in the class go.
    Imp::RemoveComputedField(dynamicClass, name);
}

FieldValue ExpressionFieldStatic::GetValue(const DynamicObject& object) const {
    return Imp::GetComputedField(dynamicClass, name, object);
}

namespace Imp {

void AddComputedField(const DynamicClass* owner, QZ::String name, const FieldType* type,
                      DynamicClass::FieldKind kind, DynamicClass::Expression expression,
                      FieldProperty property) {
    ComputedRegistry& registry = GetComputedRegistry();
    registry.fields.push_back(std::make_unique<ComputedField>(
        ComputedField{owner, std::move(name), type, kind, std::move(expression), std::move(property)}));
    // One counter serves all classes, because classes derived from the owner merge its fields too.
    ++registry.generation;
}

void RemoveComputedField(const DynamicClass* owner, std::string_view name) {
    ComputedRegistry& registry = GetComputedRegistry();
    std::erase_if(registry.fields,
                  [&](const auto& field) { return field->owner == owner && field->name == name; });
    // Needed because cached schemas still point at the name and property of an erased field.
    ++registry.generation;
}

FieldValue GetComputedField(const DynamicClass* owner, std::string_view name, const DynamicObject& object) {
    // Expressions may cast the object to the owner's class without a check, so this test has to
    // come first.
    if (!object.GetDynamicClass()->IsCompatibleWith(owner)) {
        return {};
    }
    for (const auto& field : GetComputedRegistry().fields) {
        // The owner must match exactly: ask for a base's field with the base as owner. Of several
        // fields with one name, the first added that has an expression answers.
        if (field->owner == owner && field->name == name && field->expression) {
            return field->expression(object);
        }
    }
    return {};
}

}  // namespace Imp

}  // namespace ODB
