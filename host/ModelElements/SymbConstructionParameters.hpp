#pragma once

#include "Foundation/UnID.hpp"
#include "Geometry/Point2.hpp"
#include "ModelElements/ModelElementConstructionParameters.hpp"

namespace XQElem {

/// Where a new symbol goes and which tool makes it.
class SymbConstructionParameters
    : public QZ::ConcreteClass<SymbConstructionParameters, ModelElementConstructionParameters> {
public:
    static QZ::ClassInfo classInfo;

    SymbConstructionParameters() = default;
    /// A symbol for feedback is made for a view and joins no project.
    SymbConstructionParameters(const Geometry::Point2<double>& position, const QZ::UnID& creatorTool,
                               bool forFeedback)
        : position(position), creatorTool(creatorTool), forFeedback(forFeedback) {}

    const QZ::ClassInfo* GetElementClassInfo() const override;

    Geometry::Point2<double> position;
    /// The null id keeps the creator tool of the settings.
    QZ::UnID creatorTool;
    bool forFeedback = false;
};

}  // namespace XQElem
