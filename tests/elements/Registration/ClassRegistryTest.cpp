#include <algorithm>
#include <string>
#include <unordered_map>

#include <gtest/gtest.h>

#include "Foundation/Channel.hpp"
#include "Foundation/ClassInfo.hpp"
#include "ObjectDatabase/Association.hpp"
#include "ObjectDatabase/Database.hpp"
#include "ObjectDatabase/DynamicClass.hpp"
#include "ObjectDatabase/Object.hpp"

namespace {

/// Value classes that are made but have no binary record, with the reason.
constexpr std::string_view WithoutBinaryForm[] = {
    "XQElem::SymbConstructionParameters",  // handed from the symbol tool to creation, never stored
};

bool HasNoBinaryForm(const QZ::ClassInfo& info) {
    return std::ranges::find(WithoutBinaryForm, info.GetName()) != std::end(WithoutBinaryForm);
}

QZ::Bytes BinaryRecord(const QZ::Object& object) {
    QZ::OChannel oc;
    if (QZ::Failed(object.Write(oc))) {
        return {};
    }
    return QZ::Bytes(oc.GetBytes().begin(), oc.GetBytes().end());
}

QZ::Bytes Saved(const ODB::Database& database, const ODB::SaveOptions& options = {}) {
    QZ::Bytes bytes;
    const QZ::ErrorStatus status = database.SaveToBytes(bytes, options);
    EXPECT_TRUE(status.IsOk()) << status.GetMessage();
    return bytes;
}

/// A database object goes into a project of its own, which is saved and opened as a second project; the
/// object found there must be of the class and save to the same bytes.
void ExpectSurvivesSavingAndOpening(const QZ::ClassInfo& info, QZ::Owner<QZ::Object> made) {
    auto* object = dynamic_cast<ODB::Object*>(made.get());
    static_cast<void>(made.release());  // adopted on the next line
    const ODB::Ref<ODB::Object> ref = ODB::Adopt(object);
    ODB::Database project;
    ASSERT_EQ(project.Add(ref), QZ::NoError);
    const QZ::Bytes written = Saved(project);

    ODB::Database reopened;
    const QZ::ErrorStatus status = reopened.LoadFromBytes(written);
    ASSERT_TRUE(status.IsOk()) << status.GetMessage();
    const ODB::Ref<ODB::Object> found = reopened.GetIdSpace().Find(ref->GetId());
    ASSERT_FALSE(found.IsNull());
    EXPECT_EQ(found->GetClassInfo(), &info);
    EXPECT_EQ(reopened.GetIdSpace().GetCount(), project.GetIdSpace().GetCount());
    EXPECT_EQ(Saved(reopened), written);

    // Written as of each earlier step of its history, it reads back and is written the same way again.
    const auto* dynamicClass = dynamic_cast<const ODB::DynamicClass*>(&info);
    for (UInt32 steps = 0; dynamicClass != nullptr && steps < dynamicClass->GetHistoryStepCount(); ++steps) {
        SCOPED_TRACE("as of step " + std::to_string(steps));
        const ODB::SaveOptions old{{{dynamicClass, steps}}};
        const QZ::Bytes oldBytes = Saved(project, old);
        ODB::Database oldProject;
        const QZ::ErrorStatus oldStatus = oldProject.LoadFromBytes(oldBytes);
        ASSERT_TRUE(oldStatus.IsOk()) << oldStatus.GetMessage();
        EXPECT_EQ(Saved(oldProject, old), oldBytes);
    }
}

/// A value object writes its binary record, a fresh object reads it whole, and writes the same bytes again.
void ExpectSurvivesWritingAndReading(const QZ::ClassInfo& info, const QZ::Object& object) {
    QZ::OChannel oc;
    if (HasNoBinaryForm(info)) {
        EXPECT_EQ(object.Write(oc), QZ::ErrorCode::BadParameter);
        return;
    }
    ASSERT_EQ(object.Write(oc), QZ::NoError) << oc.GetErrorStatus().GetMessage();
    const QZ::Bytes written(oc.GetBytes().begin(), oc.GetBytes().end());
    const QZ::Owner<QZ::Object> fresh = info.CreateInstance();
    ASSERT_NE(fresh, nullptr);
    QZ::IChannel ic(written);
    ASSERT_EQ(fresh->Read(ic), QZ::NoError) << ic.GetErrorStatus().GetMessage();
    EXPECT_EQ(ic.GetRemaining(), 0u);
    EXPECT_EQ(BinaryRecord(*fresh), written);
}

}  // namespace

TEST(ClassRegistryTest, EveryClassHasItsOwnNameAndGuid) {
    std::unordered_map<std::string_view, const QZ::ClassInfo*> byName;
    QZ::Array<QZ::Pair<QZ::Guid, const QZ::ClassInfo*>> byGuid;
    for (const QZ::ClassInfo* info : QZ::ClassInfo::GetAll()) {
        SCOPED_TRACE(std::string(info->GetName()));
        EXPECT_FALSE(info->GetName().empty());
        const auto [named, newName] = byName.emplace(info->GetName(), info);
        EXPECT_TRUE(newName) << "the name is taken twice";
        // Classes that the host makes by GUID (every one with a constructor) must have one.
        if (info->GetProperties().Find<QZ::Constructor>() != nullptr) {
            EXPECT_FALSE(info->GetGuid().IsNull()) << "a class that can be made has no GUID";
        }
        if (info->GetGuid().IsNull()) {
            continue;
        }
        for (const auto& [guid, other] : byGuid) {
            EXPECT_NE(guid, info->GetGuid()) << "the GUID is taken by " << other->GetName();
        }
        byGuid.emplace_back(info->GetGuid(), info);
        EXPECT_EQ(QZ::ClassInfo::Find(info->GetGuid()), info);
        EXPECT_EQ(QZ::ClassInfo::Find(info->GetName()), info);
    }
    // The walk must have seen the module's classes, not just the host's.
    EXPECT_NE(QZ::ClassInfo::Find("ConnectionType"), nullptr);
}

// A project file names the associations of its links by id.
TEST(ClassRegistryTest, EveryAssociationHasItsOwnIdAndRegisteredEnds) {
    const QZ::Array<const QZ::ClassInfo*> classes = QZ::ClassInfo::GetAll();
    const auto registered = [&classes](const QZ::ClassInfo* info) {
        return std::ranges::find(classes, info) != classes.end();
    };
    QZ::Array<const ODB::Association*> seen;
    for (const ODB::Association* association : ODB::Association::GetAll()) {
        SCOPED_TRACE(association->GetId().ToGuid().ToUniString().ToUtf8());
        EXPECT_FALSE(association->GetId().IsNull());
        for (const ODB::Association* other : seen) {
            EXPECT_NE(other->GetId(), association->GetId()) << "the id is taken twice";
        }
        seen.push_back(association);
        EXPECT_EQ(ODB::Association::Find(association->GetId()), association);
        EXPECT_TRUE(registered(association->GetLeftClass()));
        EXPECT_TRUE(registered(association->GetRightClass()));
    }
    EXPECT_FALSE(seen.empty());
}

TEST(ClassRegistryTest, EveryClassThatCanBeMadeSurvivesWritingAndReading) {
    UInt32 databaseClasses = 0;
    UInt32 valueClasses = 0;
    for (const QZ::ClassInfo* info : QZ::ClassInfo::GetAll()) {
        const QZ::Constructor* constructor = info->GetProperties().Find<QZ::Constructor>();
        if (constructor == nullptr || constructor->function == nullptr) {
            continue;
        }
        SCOPED_TRACE(std::string(info->GetName()));
        QZ::Owner<QZ::Object> made = info->CreateInstance();
        if (made == nullptr) {
            ADD_FAILURE() << "the constructor makes nothing";
            continue;
        }
        EXPECT_EQ(made->GetClassInfo(), info) << "the constructor makes an object of another class";
        if (dynamic_cast<const ODB::Object*>(made.get()) != nullptr) {
            ++databaseClasses;
            ExpectSurvivesSavingAndOpening(*info, std::move(made));
        } else {
            ++valueClasses;
            ExpectSurvivesWritingAndReading(*info, *made);
        }
    }
    EXPECT_GT(databaseClasses, 0u);
    EXPECT_GT(valueClasses, 0u);
}
