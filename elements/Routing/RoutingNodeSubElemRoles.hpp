#pragma once

#include "Export.hpp"
#include "ModelElements/SubElementRole.hpp"

namespace MEPElem {

/// The roles through which a new bend or transition joins its routing node: the list roles append it to the
/// node's generated elements, the generator roles make it the node's generator. Each passes on the node's
/// shared-project owner user. An owner that is no routing node, or a sub-element of the wrong class, is
/// reported and linked to nothing.
class MEP_API BendSubElemRole : public XQElem::SubElementRole {
public:
    BendSubElemRole() = default;
    ~BendSubElemRole() override;

    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;

    /// Takes a bend out of the node's list and makes it the node's generator.
    static void ConvertToGeneratorElem(const ODB::Ref<EDB::GeneralElem>& owner,
                                       const ODB::Ref<EDB::GeneralElem>& subElement);
};

/// How a node owns its bend generator, whose settings every bend generated at the node takes.
class MEP_API GeneratorBendSubElemRole : public XQElem::SubElementRole {
public:
    GeneratorBendSubElemRole() = default;
    ~GeneratorBendSubElemRole() override;

    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
};

/// How a node owns the transitions generated at it.
class MEP_API TransitionSubElemRole : public XQElem::SubElementRole {
public:
    TransitionSubElemRole() = default;
    ~TransitionSubElemRole() override;

    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;

    /// Takes a transition out of the node's list and makes it the node's generator.
    static void ConvertToGeneratorElem(const ODB::Ref<EDB::GeneralElem>& owner,
                                       const ODB::Ref<EDB::GeneralElem>& subElement);
};

/// How a node owns its transition generator, whose settings every transition generated at the node takes.
class MEP_API GeneratorTransitionSubElemRole : public XQElem::SubElementRole {
public:
    GeneratorTransitionSubElemRole() = default;
    ~GeneratorTransitionSubElemRole() override;

    void Connect(ODB::Ref<EDB::GeneralElem> owner, ODB::Ref<EDB::GeneralElem> subElement) const override;
};

}  // namespace MEPElem
