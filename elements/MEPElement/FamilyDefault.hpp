#pragma once

#include <memory>
#include <string_view>

#include "Export.hpp"
#include "MEPElement/AbstractFamilyDefault.hpp"
#include "MEPElement/FamilySteps.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "PartRuntime/Parameters.hpp"
#include "ToolSettings/FieldMask.hpp"

namespace MEPElem {

/// Whether the settings of a domain announce their own pick-up once more, under a guard of their own.
enum class PickupNotification : UInt8 { None, Guarded };

/// The tool settings that a concrete element class is made from: those of generated fittings, tees and
/// placed elements. `Self` declares `static QZ::ClassInfo classInfo` and `static constexpr std::string_view
/// InfoString` (set by Init), and may hide `Pickup` and `Comparison`; `Element` is the element class, whose
/// `Domain` the settings report.
///
/// Stored record, version 2: the own frame holding the base's framed record; version 1 held the MEP
/// settings' body in the own frame; another version reads and writes nothing and succeeds.
template <class Self, class Base, class Element>
class FamilyDefault : public AbstractFamilyDefault<Self, Base> {
public:
    static constexpr PickupNotification Pickup = PickupNotification::Guarded;

    static QZ::Owner<QZ::Object> ConstructorFunction() { return QZ::Construct<Self>(); }

    QZ::Owner<QZ::Object> Clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }
    /// The info string only; the base's values stay as its constructor set them.
    void Init() override { this->SetInfoString(QZ::UniString(Self::InfoString)); }
    XQAttr::MEPDomain GetDomain() const override { return Element::Domain; }

    /// Stores the settings' parameters when the library part's own differ, and announces them.
    void UpdateAddpar() override {
        if (FamilySteps::NeedsAddparUpdate(*this)) {
            this->SetMainSymbParametersInternal(KPS::Parameters(this->GetMainSymbParameters()));
            this->NotifyObservers(FamilySteps::LibraryPartDataMask(Self::classInfo));
        }
    }

    /// Versions 1 and 2; another version reads nothing and succeeds.
    QZ::ErrorCode Read(QZ::IChannel& ic) override {
        const QZ::InputFrame frame(ic, &Self::classInfo);
        if (QZ::Failed(frame.GetStatus())) {
            return frame.GetStatus();
        }
        QZ::ErrorCode result = QZ::NoError;
        switch (frame.GetVersion().main) {
            case 1: result = this->ReadVersion1HackForVQ27(ic, frame); break;
            case 2: result = static_cast<Self&>(*this).ReadVersion2(ic, frame.GetVersion()); break;
            default: return QZ::NoError;
        }
        return QZ::Failed(result) ? result : ic.GetStatus();
    }
    /// Version 2; another version writes nothing and succeeds.
    QZ::ErrorCode Write(QZ::OChannel& oc) const override {
        const QZ::OutputFrame frame(oc, &Self::classInfo);
        if (QZ::Failed(frame.GetStatus())) {
            return frame.GetStatus();
        }
        if (frame.GetVersion().main != 2) {
            return QZ::NoError;
        }
        return static_cast<const Self&>(*this).WriteVersion2(oc, frame.GetVersion());
    }
    /// The version-2 bodies; a domain whose record has minor versions hides them with its own.
    QZ::ErrorCode ReadVersion2(QZ::IChannel& ic, QZ::ClassVersion /*version*/) {
        const QZ::ErrorCode result = Base::Read(ic);
        return QZ::Failed(result) ? result : ic.GetStatus();
    }
    QZ::ErrorCode WriteVersion2(QZ::OChannel& oc, QZ::ClassVersion /*version*/) const {
        const QZ::ErrorCode result = Base::Write(oc);
        return QZ::Failed(result) ? result : oc.GetStatus();
    }

protected:
    FamilyDefault() : AbstractFamilyDefault<Self, Base>(Self::classInfo) { Init(); }
    FamilyDefault(const FamilyDefault&) = default;
    FamilyDefault& operator=(const FamilyDefault&) = default;

    /// From an element of the domain's class only.
    void PickupDefaultsInternal(const ODB::ConstRef<EDB::GeneralElem>& element,
                                const XQUtil::FieldMask& mask) override {
        if (!ODB::IsType<Element>(element)) {
            return;
        }
        if constexpr (Self::Pickup == PickupNotification::Guarded) {
            const EDB::DefaultElem::NotificationGuard guard(*this);
            Base::PickupDefaultsInternal(element, mask);
            UpdateAddpar();
            this->NotifyObservers(mask);
        } else {
            Base::PickupDefaultsInternal(element, mask);
            UpdateAddpar();
        }
    }
};

}  // namespace MEPElem
