/*
 * Creates library-part symbols under an owner element and finds that owner again. The symbol keeps
 * no owner field of its own here: the link made by the role is the only record, and GetOwnerElem
 * reads it back through the registered associations. Creation therefore links first, checks the
 * link, fills the symbol and adds it to the database last.
 */
#include "ModelElements/Symb.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ElementDatabase/IElemDatabase.hpp"
#include "Foundation/Report.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/Markers.hpp"
#include "ModelElements/SubElementRole.hpp"
#include "ModelElements/SymbConstructionParameters.hpp"
#include "ObjectDatabase/Association.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "ToolSettings/FieldMask.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace XQElem {

ODB::DynamicClass Symb::dynamicClass(
    "XQElem::Symb", {QZ::Guid("{B0C4E8F2-7A19-4D3E-96B5-1F2D8A7C0E4B}"), KPSObject::GetDynamicClassStatic(),
                     QZ::Constructor{&QZ::Construct<Symb>}, XQUtil::ClassSinceVQ27, JZ::JZClass,
                     EDB::HierarchicalSubElem, ODB::ClassHistory() + *KPSObject::GetDynamicClassStatic()});

QZ::ClassInfo SymbConstructionParameters::classInfo(
    "XQElem::SymbConstructionParameters",
    {QZ::Guid("{63A8D0B5-1E4C-4F72-B9D6-0C5E7A2F8B13}"), QZ::ClassVersion{1, 0},
     ModelElementConstructionParameters::GetClassInfoStatic(),
     QZ::Constructor{&SymbConstructionParameters::ConstructorFunction}});

const QZ::ClassInfo* SymbConstructionParameters::GetElementClassInfo() const {
    return Symb::GetClassInfoStatic();
}

Symb::Symb() : KPSObject(&dynamicClass) {}

Symb::Symb(const Symb& other) = default;

Symb::~Symb() = default;

ODB::Ref<EDB::GeneralElem> Symb::GetOwnerElem() {
    // The first owning association whose left object is an element decides; associations where the
    // right side owns, or neither does, are passed over.
    for (const ODB::Association* association : ODB::Association::GetAll()) {
        if (association->GetOwnership() != ODB::Ownership::LeftOwnsRight) {
            continue;
        }
        if (ODB::Object* owner = association->GetLeftObject(this)) {
            if (auto* element = dynamic_cast<EDB::GeneralElem*>(owner)) {
                return element;
            }
        }
    }
    return nullptr;
}

bool Symb::IsSubElem() const {
    return !GetConstOwnerElem().IsNull();
}

ODB::Ref<Symb> Symb::CreateSubElement(const ODB::Ref<EDB::GeneralElem>& owner, const SubElementRole& role,
                                      const SymbConstructionParameters& parameters,
                                      const SymbDefault& defaults, const ODB::Id& id) {
    if (!QZ::Precondition(!owner.IsNull(), "owner != nullptr")) {
        return nullptr;
    }
    ODB::Ref<Symb> symb = ODB::New<Symb>();
    ConnectNewLibPartReference(symb);
    role.Connect(owner, symb);
    const auto fail = [&symb] {
        symb.Delete();
        return ODB::Ref<Symb>();
    };
    // Connect returns nothing, so asking for the owner is how a role that linked nothing, or
    // linked another element, is noticed.
    if (symb->GetOwnerElem() != owner) {
        return fail();
    }
    if (symb->FillWithDefaults(defaults, XQUtil::FieldMask::Full(SymbDefault::GetClassInfoStatic())) != 0) {
        return fail();
    }
    symb->SetPosition(parameters.position);
    // This follows the fill, so that a given tool replaces the one from the settings.
    if (!parameters.creatorTool.IsNull()) {
        LibPartConnections::SetCreatorToolUnID(symb, parameters.creatorTool);
    }
    // Without a database, or for feedback, the symbol is returned linked and filled but is not
    // added.
    if (EDB::IElemDatabase* database = owner->GetDatabase(); database != nullptr && !parameters.forFeedback) {
        if (QZ::Failed(database->AddElem(symb, nullptr, id.IsNull() ? nullptr : &id))) {
            return fail();
        }
    }
    return symb;
}

}  // namespace XQElem
