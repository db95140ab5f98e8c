/*
 * Writes tool and run settings to their binary and XML forms, reads each form into a new object of
 * the same class and checks that writing it again gives the same result. Both tests fill the
 * settings from the stock library first and then hand them to ExpectRecordSurvives, which compares
 * records instead of fields and so works for any settings class.
 */
#include <string>

#include <gtest/gtest.h>

#include "CableCarrierRouting/CableCarrierRoutingElementDefault.hpp"
#include "DuctRouting/DuctRoutingElementDefault.hpp"
#include "Foundation/Channel.hpp"
#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "LibraryParts/StockLibrary.hpp"
#include "MEPElement/MEPElementDefault.hpp"
#include "PipeRouting/PipeRoutingElementDefault.hpp"
#include "Tools/ElementTools.hpp"
#include "Tools/RunTools.hpp"
#include "Tools/StockProject.hpp"

namespace {

using Workbench::StockPart;

// Copies the bytes out, because the channel that holds them ends with this function.
QZ::Bytes BinaryRecord(const QZ::Object& object) {
    QZ::OChannel oc;
    EXPECT_EQ(object.Write(oc), QZ::NoError) << oc.GetErrorStatus().GetMessage();
    return QZ::Bytes(oc.GetBytes().begin(), oc.GetBytes().end());
}

// Creates the object from the class information of the settings themselves, so the caller needs no
// concrete type. Ownership passes to the returned pointer.
QZ::Owner<EDB::DefaultElem> FreshOf(const EDB::DefaultElem& settings) {
    QZ::Owner<QZ::Object> made = settings.GetClassInfo()->CreateInstance();
    return QZ::Owner<EDB::DefaultElem>(dynamic_cast<EDB::DefaultElem*>(made.release()));
}

std::string XMLText(const EDB::DefaultElem& settings) {
    QZ::XMLOChannel ox;
    EXPECT_EQ(settings.WriteXML(ox), QZ::NoError);
    return std::string(ox.GetText());
}

/// The settings' binary record and their XML form, each read into a fresh object of their class, are read
/// whole and written the same again.
void ExpectRecordSurvives(const EDB::DefaultElem& settings) {
    const QZ::Bytes written = BinaryRecord(settings);
    const QZ::Owner<EDB::DefaultElem> fresh = FreshOf(settings);
    ASSERT_NE(fresh, nullptr);
    QZ::IChannel ic(written);
    ASSERT_EQ(fresh->Read(ic), QZ::NoError) << ic.GetErrorStatus().GetMessage();
    // Bytes left over would mean that reading stopped before the end of the record.
    EXPECT_EQ(ic.GetRemaining(), 0u);
    EXPECT_EQ(BinaryRecord(*fresh), written);

    const std::string text = XMLText(settings);
    const QZ::Owner<EDB::DefaultElem> fromXML = FreshOf(settings);
    QZ::XMLIChannel ix(text);
    ASSERT_EQ(fromXML->ReadXML(ix), QZ::NoError);
    EXPECT_EQ(XMLText(*fromXML), text);
    // Comparing the texts alone would miss a value that the XML form leaves out, since it would be
    // absent from both. The binary record of the object read from XML shows such a loss.
    EXPECT_EQ(BinaryRecord(*fromXML), written);
}

}  // namespace

// Settings that a tool has filled from its stock part carry a part, parameters and ports, which default
// settings lack.
TEST(StockSettingsRecordTest, ToolSettingsWithTheirStockPartSurviveWritingAndReading) {
    const Workbench::StockProject stock;
    // Pairs the registered name of each settings class with the stock part that fills it.
    const std::pair<const char*, StockPart> tools[] = {
        {"DuctRigidSegmentDefault", StockPart::DuctStraight},
        {"PipeRigidSegmentDefault", StockPart::PipeStraight},
        {"CableCarrierRigidSegmentDefault", StockPart::CableCarrierStraight},
        {"DuctTerminalDefault", StockPart::DuctTerminal},
        {"PipeTerminalDefault", StockPart::PipeTerminal},
        {"DuctAccessoryDefault", StockPart::DuctAccessory},
        {"PipeAccessoryDefault", StockPart::PipeAccessory},
        {"DuctFittingDefault", StockPart::DuctFitting},
        {"PipeFittingDefault", StockPart::PipeFitting},
        {"CableCarrierFittingDefault", StockPart::CableCarrierFitting},
        {"FlowEquipmentDefault", StockPart::AirHandlingUnit},
        {"DuctTransitionDefault", StockPart::DuctTransition},
        {"PipeTransitionDefault", StockPart::PipeTransition},
        {"CableCarrierTransitionDefault", StockPart::CableCarrierTransition},
        {"DuctBendDefault", StockPart::DuctBend},
        {"PipeBendDefault", StockPart::PipeBend},
        {"CableCarrierBendDefault", StockPart::CableCarrierBend},
        {"DuctTeeDefault", StockPart::DuctTee},
        {"PipeTeeDefault", StockPart::PipeTee},
        {"CableCarrierTeeDefault", StockPart::CableCarrierTee},
        {"DuctFlexibleSegmentDefault", StockPart::DuctFlexibleSegment},
        {"PipeFlexibleSegmentDefault", StockPart::PipeFlexibleSegment},
        {"DuctTakeOffDefault", StockPart::DuctTakeOff},
    };
    for (const auto& [name, part] : tools) {
        SCOPED_TRACE(name);
        // Looked up by name at run time, so a class that isn't registered fails here under its own
        // name.
        const QZ::ClassInfo* info = QZ::ClassInfo::Find(name);
        ASSERT_NE(info, nullptr);
        const QZ::Owner<QZ::Object> made = info->CreateInstance();
        // Borrowed from `made`, which keeps ownership until the end of this pass.
        auto* settings = dynamic_cast<MEPElem::MEPElementDefault*>(made.get());
        ASSERT_NE(settings, nullptr);
        ASSERT_EQ(Workbench::SetUpToolSettings(*settings, part, stock.GetLibrarySet()), QZ::NoError);
        // A fatal failure inside returns from the helper only, so the remaining tools are still
        // tried.
        ExpectRecordSurvives(*settings);
    }
}

TEST(StockSettingsRecordTest, RunSettingsWithTheirNestedSettingsSurviveWritingAndReading) {
    const Workbench::StockProject stock;
    MEPElem::DuctRoutingElementDefault duct;
    MEPElem::PipeRoutingElementDefault pipe;
    MEPElem::CableCarrierRoutingElementDefault tray;
    // The casts give the list one element type, which the loop needs to deduce it.
    for (MEPElem::RoutingElementDefault* settings : {static_cast<MEPElem::RoutingElementDefault*>(&duct),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&pipe),
                                                     static_cast<MEPElem::RoutingElementDefault*>(&tray)}) {
        SCOPED_TRACE(std::string(settings->GetClassInfo()->GetName()));
        ASSERT_EQ(Workbench::SetUpRunSettings(*settings, stock.GetLibrarySet()), QZ::NoError);
        ExpectRecordSurvives(*settings);
    }
}
