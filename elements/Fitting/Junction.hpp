#pragma once

#include "Export.hpp"
#include "Fitting/Fitting.hpp"

namespace MEPElem {

/// A fitting with a straight main run and a branch: the base of the tees. Its lengths (metres) live in the
/// library part: "MEP_StraightLength", "MEP_BranchOffset" and "ConLength_3" (the branch connection). A
/// parameter that the part lacks reads 0.
class MEP_API Junction : public Fitting {
public:
    /// Abstract; "MEP::Junction".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~Junction() override;

    /// Only a duct junction (port 0 a duct connector) makes the given port connectable; pipe and
    /// cable-carrier junctions leave their ports unchanged.
    void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                          bool swap) override;
    /// True.
    bool IsAsymmetrical() const override;

    // The forms with parameters write into the given set only; the others into the element's own
    // parameters, which are then handed back to the element.

    virtual void SetLength(KPS::Parameters& parameters, double length) const;
    virtual void SetLength(double length);
    /// Ports 0 and 1; the branch port keeps its height.
    virtual void SetHeight(double height);
    virtual void SetBranchOffset(KPS::Parameters& parameters, double offset) const;
    virtual void SetBranchOffset(double offset);
    virtual void SetBranchLength(KPS::Parameters& parameters, double length) const;
    virtual void SetBranchLength(double length);
    virtual double GetLength() const;
    /// The height of port 0.
    virtual double GetHeight() const;
    virtual double GetBranchOffset() const;
    virtual double GetBranchLength() const;

protected:
    explicit Junction(const ODB::DynamicClass* dynamicClass);
    Junction(const Junction& other);
    Junction& operator=(const Junction& other);
};

}  // namespace MEPElem
