#pragma once

#include "Foundation/Object.hpp"

namespace XQElem {

/// What a tool hands to the creation of a model element besides its tool settings: the base of every
/// element's construction parameters. A transient value that the caller owns.
class ModelElementConstructionParameters : public QZ::Object {
public:
    /// "XQElem::ModelElementConstructionParameters", abstract.
    static QZ::ClassInfo classInfo;

    static const QZ::ClassInfo* GetClassInfoStatic() { return &classInfo; }

    ~ModelElementConstructionParameters() override;

    const QZ::ClassInfo* GetClassInfo() const override { return &classInfo; }

    /// The class of the elements that these parameters create.
    virtual const QZ::ClassInfo* GetElementClassInfo() const = 0;

protected:
    ModelElementConstructionParameters() = default;
    ModelElementConstructionParameters(const ModelElementConstructionParameters&) = default;
    ModelElementConstructionParameters(ModelElementConstructionParameters&&) = default;
    ModelElementConstructionParameters& operator=(const ModelElementConstructionParameters&) = default;
    ModelElementConstructionParameters& operator=(ModelElementConstructionParameters&&) = default;
};

}  // namespace XQElem
