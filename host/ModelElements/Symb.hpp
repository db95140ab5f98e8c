#pragma once

#include "ModelElements/KPSObject.hpp"

namespace XQElem {

class SubElementRole;
class SymbConstructionParameters;
class SymbDefault;

/// A library-part object that belongs to another element, such as the main symbol of an MEP element. Its
/// owner is the element that owns it through an owning association, whichever: the role that created it
/// made that link.
class Symb : public KPSObject {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    Symb();
    Symb(const Symb& other);
    ~Symb() override;

    /// Makes a symbol under the owner: a new symbol with an empty library-part reference, linked by the role,
    /// filled from the settings with a full mask, placed at the parameters' plan point and given their
    /// creator tool; then, when the owner is in a project and the parameters are not for feedback, added to
    /// it (with the id when it is not null). Null, leaving nothing behind, when the owner is null, the role
    /// links nothing or filling fails.
    static ODB::Ref<Symb> CreateSubElement(const ODB::Ref<EDB::GeneralElem>& owner,
                                           const SubElementRole& role,
                                           const SymbConstructionParameters& parameters,
                                           const SymbDefault& defaults, const ODB::Id& id);

    /// The element that owns the symbol; null until a role linked it.
    ODB::Ref<EDB::GeneralElem> GetOwnerElem() override;
    bool IsSubElem() const override;
};

}  // namespace XQElem
