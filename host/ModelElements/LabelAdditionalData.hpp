#pragma once

#include "ObjectDatabase/Ref.hpp"
#include "SharedProjects/Object.hpp"

namespace XQElem {

/// What a label keeps beside the element it labels, to tell which part of the element it names (the third
/// bend of a run, say). Abstract: each kind of labelled element derives its own, and the host compares two
/// with IsEqual when it decides whether two labels name the same thing.
class LabelAdditionalData : public JZ::Object {
public:
    static ODB::DynamicClass dynamicClass;

    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }

    ~LabelAdditionalData() override;

    /// Both name the same part. Here: both exist and are of the same class with equal fields.
    virtual bool IsEqual(const ODB::ConstRef<LabelAdditionalData>& other) const;

protected:
    explicit LabelAdditionalData(const ODB::DynamicClass* dynamicClass);
    LabelAdditionalData(const LabelAdditionalData& other);
    LabelAdditionalData& operator=(const LabelAdditionalData& other);
};

}  // namespace XQElem
