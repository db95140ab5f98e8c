#pragma once

#include "Connector/ConnectorEnums.hpp"
#include "Export.hpp"
#include "MEPElement/MEPElement.hpp"

namespace MEPElem {

/// The abstract base of the straight and flexible pieces of a run. Both end ports carry one and the same
/// cross section, so the segment's shape, width and height are those of port 0.
class MEP_API Segment : public MEPElement {
public:
    /// Abstract; "MEP::Segment", version 1.0, no fields of its own.
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~Segment() override;

    /// Both end ports take the partner's cross section, port 0 first; which own port is meant does not
    /// matter, and `swap` exchanges width and height.
    void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                          bool swap) override;

    /// Port 0's; Rectangular, 0.0 and 0.0 for a segment without ports.
    virtual ConnectorShape GetShape() const;
    /// Metres; the diameter of a circular segment.
    virtual double GetWidth() const;
    virtual double GetHeight() const;

    /// The library part's "same_con": all connections take the type and system of the one that changed.
    bool HasSameConnector() const;

protected:
    explicit Segment(const ODB::DynamicClass* dynamicClass);
    Segment(const Segment& other);
    Segment& operator=(const Segment& other);

    /// Port 0; null for a segment without ports.
    ODB::ConstRef<MEPPort> GetBeginPort() const;
};

}  // namespace MEPElem
