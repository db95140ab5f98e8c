/*
 * Supplies a pipe element whose length reaches library-part parameters in two steps: an adjuster
 * writes it into "length", then a part script derives "doubled" from it. Two owning one-to-one
 * associations tie a pipe to its library-part reference and its main symbol, and creating a pipe
 * fills both. The adjuster hangs on the reference association, so it must be defined before that
 * association, just as the class objects come before the associations and the extension that use
 * them. The library is built on first request and shared, and a scope object installs it and later
 * puts the former set back.
 */
#include "TestModelElements.hpp"

#include "ElementDatabase/ClassProperties.hpp"
#include "ModelElements/AddParAdjuster.hpp"
#include "ModelElements/LibPartExtension.hpp"
#include "ModelElements/SymbConstructionParameters.hpp"
#include "ToolSettings/SymbDefault.hpp"

namespace Testing {

namespace {

// The 1.0 here equals the "length" in PipeDefaults, so a test needs a pipe of another length to
// tell an adjusted set from an untouched one.
const ODB::InternalField<double, 0> lengthField("length", 1.0);

XQElem::AdjustAddParResult AdjustPipe(const ODB::ConstRef<EDB::GeneralElem>& element,
                                      const XQElem::ElemParameterQueryFactory& /*factory*/,
                                      KPS::Parameters& parameters) {
    const ODB::ConstRef<TestPipe> pipe = ODB::DynamicCast<TestPipe>(element);
    // An element of another class casts to null. Leaving before the counter moves means
    // adjusterCalls counts only the calls that really wrote a length.
    if (pipe.IsNull() || parameters.IsNull()) {
        return XQElem::AdjustAddParResult::NotAdjusted;
    }
    ++TestPipe::adjusterCalls;
    // Only "length" is written; "doubled" keeps its old value until PipeScript runs. A pipe of
    // length 2.5 gives "length" 2.5 here and "doubled" 5.0 after the script.
    parameters.ModifyNumVar(parameters.GetIndexOfName("length"), pipe->GetLength());
    return XQElem::AdjustAddParResult::Adjusted;
}

const auto pipeAdjuster =
    XQElem::CreateAddParHdlDerivedDataAdjusterFuncPropertyValue(&AdjustPipe, "TestPipeAdjuster");

/// The pipe's part and parameters through its reference; it has no attributes of its own.
class TestPipeLibPartExtension final : public XQElem::LibPartBasedElemExtension {
public:
    using LibPartBasedElemExtension::LibPartBasedElemExtension;

    ODB::Ref<XQElem::LibPartReference> GetLibPartReference(
        const ODB::Ref<EDB::GeneralElem>& element) const override {
        return TestPipe::GetLibPartReference(ODB::DynamicCast<TestPipe>(element));
    }
    ODB::ConstRef<XQElem::LibPartReference> GetLibPartReference(
        const ODB::ConstRef<EDB::GeneralElem>& element) const override {
        // The shared lookup takes a mutable reference, so constness is cast away for the call and
        // comes back with the returned ConstRef.
        return TestPipe::GetLibPartReference(ODB::ConstCast(ODB::DynamicCast<TestPipe>(element)));
    }
    // From here on the getters give fixed neutral answers and the setters drop their argument, so
    // a pen or material set through this extension does not read back.
    bool IsOnePen(const ODB::ConstRef<EDB::GeneralElem>&) const override { return false; }
    Int16 GetMainPen(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0; }
    void SetMainPen(const ODB::Ref<EDB::GeneralElem>&, Int16) const override {}
    Int16 GetContourPen(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0; }
    ADB::AttributeIndex GetSideFill(const ODB::ConstRef<EDB::GeneralElem>&) const override { return {}; }
    Int16 GetSideFillPen(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0; }
    Int16 GetSideFillBkgPen(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0; }
    bool IsUseLineType(const ODB::ConstRef<EDB::GeneralElem>&) const override { return false; }
    ADB::AttributeIndex GetLineType(const ODB::ConstRef<EDB::GeneralElem>&) const override { return {}; }
    bool IsUseMaterial(const ODB::ConstRef<EDB::GeneralElem>&) const override { return false; }
    ADB::AttributeIndex GetMaterial(const ODB::ConstRef<EDB::GeneralElem>&) const override { return {}; }
    void SetMaterial(const ODB::Ref<EDB::GeneralElem>&, const ADB::AttributeIndex&) const override {}
    bool GetReflected(const ODB::ConstRef<EDB::GeneralElem>&) const override { return false; }
    Geometry::Point2<double> GetPosition(const ODB::ConstRef<EDB::GeneralElem>&) const override { return {}; }
    double GetAngle(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0.0; }
    double GetLevel(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0.0; }
    double GetXSize(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0.0; }
    double GetYSize(const ODB::ConstRef<EDB::GeneralElem>&) const override { return 0.0; }
    void GetOwnInfoString(const ODB::ConstRef<EDB::GeneralElem>&, QZ::UniString&) const override {}
    void SetOwnInfoString(const ODB::Ref<EDB::GeneralElem>&, const QZ::UniString&) const override {}
    // Writes nothing and reports false, so the zero sizes returned above do not replace "A" and
    // "B" in the set through this call.
    bool CopyABParametersToAddParHdl(const ODB::ConstRef<EDB::GeneralElem>&,
                                     KPS::ParameterAccessor&) const override {
        return false;
    }
    void CopyABParametersToMembers(const ODB::Ref<EDB::GeneralElem>&,
                                   const KPS::ParameterGetter&) const override {}
};

// "doubled" starts at 0.0, a value the script cannot yield from a length of 1.0 (it gives 2.0 or
// -2.0), so the set shows whether the script has run.
KPS::Parameters PipeDefaults() {
    KPS::Parameters defaults;
    defaults.AddNumber("length", 1.0);
    defaults.AddNumber("doubled", 0.0);
    defaults.AddNumber(KPS::ParamAName, 0.1);
    defaults.AddNumber(KPS::ParamBName, 0.1);
    return defaults;
}

// Reads "length" as it stands in the set, so the adjuster has to come first. A length of 1.5 gives
// 3.0, or -3.0 for a reflected element.
void PipeScript(KPS::Parameters& parameters, const LM::ScriptContext& context) {
    const double doubled = 2 * NumberOf(parameters, "length");
    parameters.ModifyNumVar(parameters.GetIndexOfName("doubled"), context.reflected ? -doubled : doubled);
}

}  // namespace

// The history takes lengthField, which is defined higher up in this same file and is therefore
// initialised first.
ODB::DynamicClass TestPipe::dynamicClass(
    "Testing::TestPipe",
    {QZ::Guid("{3E5A7C91-0B2D-4F68-8A14-C6E9D0B7F253}"), XQElem::ModelElement::GetDynamicClassStatic(),
     QZ::Constructor{&QZ::Construct<TestPipe>}, EDB::HierarchicalMainElem,
     ODB::ClassHistory() + *XQElem::ModelElement::GetDynamicClassStatic() +
         ODB::MakeAddFieldOperation(lengthField)});

ODB::DynamicClass TestPlainElem::dynamicClass("Testing::TestPlainElem",
                                              {QZ::Guid("{8B1F4D26-7C3A-4E95-B0D8-2A6C5E9F1B74}"),
                                               XQElem::ModelElement::GetDynamicClassStatic(),
                                               QZ::Constructor{&QZ::Construct<TestPlainElem>},
                                               ODB::ClassHistory()});

const ODB::Association11<TestPipe, XQElem::Symb> pipeMainSymb(
    QZ::Guid("{C7D2E8F4-1A5B-4C93-9E60-B4F1A7D3C285}"), TestPipe::dynamicClass, XQElem::Symb::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight});

// The pipe owns its reference and needs at least one, which Create connects before it hands the
// pipe out. The last entry attaches the adjuster to this association.
const ODB::Association11<TestPipe, XQElem::LibPartReference> pipeLibPart(
    QZ::Guid("{5F9B3A17-E2C6-4D80-A3B5-7E1D9C4F6A02}"), TestPipe::dynamicClass,
    XQElem::LibPartReference::dynamicClass,
    {ODB::Persistency::Persistent, ODB::Ownership::LeftOwnsRight, ODB::MinRightMultiplicity::One,
     pipeAdjuster});

namespace {
const TestPipeLibPartExtension pipeLibPartExtension(&TestPipe::dynamicClass);
}

TestPipe::TestPipe() : XQElem::ModelElement(&dynamicClass) {}

double TestPipe::GetLength() const {
    return GetField(lengthField);
}

void TestPipe::SetLength(double length) {
    SetField(lengthField, length);
}

// Null in gives null out, so the extension can pass on the result of a failed cast unchecked.
ODB::Ref<XQElem::LibPartReference> TestPipe::GetLibPartReference(const ODB::Ref<TestPipe>& pipe) {
    return pipe.IsNull() ? nullptr : pipeLibPart.GetRight(pipe);
}

ODB::Ref<XQElem::Symb> TestPipe::GetMainSymb(const ODB::Ref<TestPipe>& pipe) {
    return pipe.IsNull() ? nullptr : pipeMainSymb.GetRight(pipe);
}

ODB::Ref<TestPipe> TestPipe::Create(const XQElem::SymbDefault& symbolSettings) {
    ODB::Ref<TestPipe> pipe = ODB::New<TestPipe>();
    // The new reference is held only by a temporary, so this link is what keeps it alive after the
    // statement.
    static_cast<void>(pipeLibPart.Connect(pipe, ODB::New<XQElem::LibPartReference>()));
    // The role passed here makes the pipeMainSymb link; with a role that links nothing,
    // GetMainSymb would not find the new symbol.
    XQElem::Symb::CreateSubElement(
        pipe, MainSymbRole(),
        XQElem::SymbConstructionParameters({}, symbolSettings.GetCreatorToolUnID(), false), symbolSettings,
        ODB::NullId);
    return pipe;
}

TestPlainElem::TestPlainElem() : XQElem::ModelElement(&dynamicClass) {}

// The method returns nothing and drops the result code, so a refused link shows only when the main
// symbol is asked for.
void MainSymbRole::Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const {
    static_cast<void>(
        pipeMainSymb.Connect(ODB::DynamicCast<TestPipe>(owner), ODB::DynamicCast<XQElem::Symb>(subElement)));
}

void RefusingRole::Connect(ODB::Ref<EDB::GeneralElem> /*owner*/,
                           ODB::Ref<EDB::GeneralElem> /*subElement*/) const {}

const LM::LibrarySet& TestLibrary() {
    // The initialiser runs once, so the library and its part are added a single time however often
    // this is called.
    static const LM::LibrarySet* const set = [] {
        static LM::LibrarySet library;
        library.AddLibrary("Test Library")
            .AddLibPart(
                LM::LibPart(LM::LibPartId(QZ::Guid("{0A4C8E2F-6B1D-4397-A5E0-9C3F7B2D1E86}"),
                                          QZ::Guid("{D1E7B3A9-4F02-4C6B-8D5E-3A9F1C7B0E24}"), "Test Pipe"),
                            PipeDefaults(), &PipeScript));
        return &library;
    }();
    return *set;
}

// Relies on TestLibrary adding exactly one library with one part, both at index 0.
const LM::LibPart& TestPipePart() {
    return TestLibrary().GetLibrary(0).GetLibPart(0);
}

// Shares parameters and script with "Test Pipe"; only its ids, its name and its absence from
// TestLibrary tell the two apart.
const LM::LibPart& StrayPart() {
    static const LM::LibPart part(
        LM::LibPartId(QZ::Guid("{9E3B5D71-2C8A-4F46-B1E9-0D7A4C6F2B58}"),
                      QZ::Guid("{4B8F2A6D-E1C3-4795-A0B6-5F9D3E7C1A42}"), "Stray Pipe"),
        PipeDefaults(), &PipeScript);
    return part;
}

// The set is a static object, so the reference gets a deleter that does nothing; an ordinary one
// would try to free it. The call returns the set that was in force, kept for the destructor.
TestLibraryScope::TestLibraryScope()
    : former(LM::SetDefaultLibrarySet(
          QZ::Ref<const LM::LibrarySet>(&TestLibrary(), [](const LM::LibrarySet*) {}))) {}

// Nested scopes must end in reverse order, as block scopes do, for the right set to come back.
TestLibraryScope::~TestLibraryScope() {
    LM::SetDefaultLibrarySet(former);
}

double NumberOf(const KPS::Parameters& parameters, const char* name) {
    return parameters.GetNumVar(parameters.GetIndexOfName(name));
}

}  // namespace Testing
