/*
 * Shared checks and helpers for the settings and port code of element families. ElementIdentity
 * calls the class check before it fills an element, and FamilyDefault asks whether parameters
 * differ before it stores them and announces the library-part mask.
 */
#include "MEPElement/FamilySteps.hpp"

#include "Foundation/Report.hpp"
#include "ModelElements/LibPartConnections.hpp"
#include "PartRuntime/Parameters.hpp"
#include "Port/MEPPort.hpp"

namespace MEPElem::FamilySteps {

bool CheckSettingsClass(const EDB::DefaultElem& defaults, const QZ::ClassInfo& expected) {
    const QZ::ClassInfo* given = defaults.GetClassInfo();
    const QZ::String condition = "defElem.GetClassInfo ()->IsCompatibleWith (" +
                                 QZ::String(expected.GetName()) + "::GetClassInfoStatic ())";
    // A missing class info fails too, and is tested before the call through it.
    return QZ::Precondition(given != nullptr && given->IsCompatibleWith(&expected), condition);
}

bool NeedsAddparUpdate(const MEPElementDefault& settings) {
    const KPS::Parameters& own =
        XQElem::LibPartDefaultConnections::GetLibraryPartParameters(settings.GetMainSymbDefault());
    // IsNull comes first, so an empty set is never counted or compared. Own parameters without
    // variables ask for an update even if the settings have none either.
    return own.IsNull() || own.GetVarNumber() == 0 ||
           !KPS::KPSEqualAddPars(own, settings.GetMainSymbParameters());
}

XQUtil::FieldMask LibraryPartDataMask(const QZ::ClassInfo& classInfo) {
    XQUtil::FieldMask mask(&classInfo);
    mask.GetSubMask(MEPElementDefault::MainSymbSubFieldMaskId)
        .SetField(XQElem::KPSObjectDefault::LibraryPartData);
    return mask;
}

void MakePortConnectable(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                         bool swap) {
    // Only the own port is tested, as it alone is dereferenced here.
    if (!QZ::Precondition(!ownPort.IsNull(), "ownPort != nullptr")) {
        return;
    }
    ownPort->SetToConnectable(otherPort, swap);
}

}  // namespace MEPElem::FamilySteps
