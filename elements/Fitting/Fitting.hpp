#pragma once

#include "Export.hpp"
#include "MEPElement/MEPElement.hpp"

namespace MEPElem {

/// The abstract base of every fitting: bends, transitions, junctions, take-offs and general fittings. It
/// holds no fields of its own; its state is the MEP element's and its library part's.
///
/// Life cycle. Only concrete classes construct it, with their own dynamic class; copying copies the model
/// element's part, the fields living in the dynamic object.
class MEP_API Fitting : public MEPElement {
public:
    /// Abstract; "MEP::Fitting".
    static ODB::DynamicClass dynamicClass;
    static const ODB::DynamicClass* GetDynamicClassStatic() { return &dynamicClass; }
    static const QZ::ClassInfo* GetClassInfoStatic() { return &dynamicClass; }

    ~Fitting() override;

    /// Valid as an MEP element and with at least one port.
    bool IsValid() const override;
    /// Makes only the given port connectable to the partner.
    void AdjustPortToPort(const ODB::Ref<MEPPort>& ownPort, const ODB::ConstRef<MEPPort>& otherPort,
                          bool swap) override;

protected:
    explicit Fitting(const ODB::DynamicClass* dynamicClass);
    Fitting(const Fitting& other);
    Fitting& operator=(const Fitting& other);
};

}  // namespace MEPElem
