#pragma once

#include "ModelElements/LibPartReference.hpp"
#include "ModelElements/ModelElement.hpp"
#include "ModelElements/SubElementRole.hpp"
#include "ModelElements/Symb.hpp"
#include "ObjectDatabase/Association.hpp"
#include "PartRuntime/LibrarySet.hpp"

namespace XQElem {
class SymbDefault;
}

namespace Testing {

/// The smallest element of the kind the module builds: a model element with a length of its own, drawn by a
/// library part through its LibPartReference, with a main symbol. Its adjuster writes the length into the
/// parameter "length" and counts its calls.
class TestPipe : public XQElem::ModelElement {
public:
    static ODB::DynamicClass dynamicClass;

    TestPipe();
    TestPipe(const TestPipe& other) = default;

    double GetLength() const;
    void SetLength(double length);

    static ODB::Ref<XQElem::LibPartReference> GetLibPartReference(const ODB::Ref<TestPipe>& pipe);
    static ODB::Ref<XQElem::Symb> GetMainSymb(const ODB::Ref<TestPipe>& pipe);

    /// A pipe with a new, empty library-part reference and a main symbol made from the settings.
    static ODB::Ref<TestPipe> Create(const XQElem::SymbDefault& symbolSettings);

    static inline int adjusterCalls = 0;
};

/// A model element without library part, adjuster or symbol.
class TestPlainElem : public XQElem::ModelElement {
public:
    static ODB::DynamicClass dynamicClass;

    TestPlainElem();
    TestPlainElem(const TestPlainElem& other) = default;
};

/// Links a new symbol to its pipe as the pipe's main symbol.
class MainSymbRole : public XQElem::SubElementRole {
public:
    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
};

/// A role that links nothing, as a role of the wrong owner would.
class RefusingRole : public XQElem::SubElementRole {
public:
    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
};

extern const ODB::Association11<TestPipe, XQElem::Symb> pipeMainSymb;
extern const ODB::Association11<TestPipe, XQElem::LibPartReference> pipeLibPart;

/// The library "Test Library" with the part "Test Pipe", whose parameters are "length" (1.0), "doubled"
/// (0.0), "A" and "B" (0.1 each) and whose script sets "doubled" to twice "length", negated for a reflected
/// element.
const LM::LibrarySet& TestLibrary();
const LM::LibPart& TestPipePart();
/// A part with the same parameters that no library holds.
const LM::LibPart& StrayPart();

/// Makes TestLibrary the session's library set while it lives.
class TestLibraryScope {
public:
    TestLibraryScope();
    TestLibraryScope(const TestLibraryScope&) = delete;
    TestLibraryScope& operator=(const TestLibraryScope&) = delete;
    ~TestLibraryScope();

private:
    QZ::Ref<const LM::LibrarySet> former;
};

/// A parameter of a set by name.
double NumberOf(const KPS::Parameters& parameters, const char* name);

}  // namespace Testing
