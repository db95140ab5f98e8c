#include <gtest/gtest.h>

#include "ObjectDatabase/IdSpace.hpp"
#include "SharedProjects/ClassProperties.hpp"
#include "SharedProjects/Object.hpp"
#include "SharedProjects/Receiving.hpp"
#include "SharedProjects/ResolvingObjectSet.hpp"

namespace {

/// A shared object that clients may create on their own.
class Item : public JZ::Object, public JZ::IClientCreatableObject {
public:
    Item() : JZ::Object(&dynamicClass) {}
    QZ::UniString GetName() const { return GetField(name); }
    void SetName(const QZ::UniString& text) { SetField(name, text); }
    bool IsClientCreated() const override { return GetField(clientCreated); }
    void SetClientCreated(bool value) override { SetField(clientCreated, value); }

    static inline const ODB::InternalField<QZ::UniString, 0> name{"name", QZ::UniString()};
    static inline const ODB::InternalField<bool, 0> clientCreated{"clientCreated", false};
    static ODB::DynamicClass dynamicClass;
};

ODB::DynamicClass Item::dynamicClass("Testing::Item",
                                     {QZ::Guid("{0E1C6A55-7B1D-4F63-9C2E-5D3A4B6C7D81}"),
                                      QZ::Constructor{QZ::Construct<Item>}, &JZ::Object::dynamicClass,
                                      JZ::JZClass,
                                      ODB::ClassHistory() + ODB::MakeAddFieldOperation(Item::name) +
                                          ODB::MakeAddFieldOperation(Item::clientCreated)});

/// A resolvable set that owns items and notes what it was asked to resolve.
class Group : public JZ::Object, public JZ::IResolvingObjectSet {
public:
    Group() : JZ::Object(&dynamicClass) {}
    JZCB::PermissionID GetCreatePermissionID() const override { return 0; }
    JZCB::PermissionID GetDeleteModifyPermissionID() const override { return 0; }
    QZ::Array<QZ::Guid> GetAssociationsForModificationDetection() const override { return {}; }
    void ResolveConflicts(const ODB::ConstIRef<JZ::IResolvableObjectSet>& serverSet) override {
        resolvedWith = ODB::DynamicCast<Group>(serverSet);
        clientCreatedAtResolution =
            QZ::Count(JZ::JZOperations::GetClientCreatedObjects(ODB::Ref<Group>(this)));
    }

    ODB::ConstRef<Group> resolvedWith;
    UInt32 clientCreatedAtResolution = 0;
    static ODB::DynamicClass dynamicClass;
};

ODB::DynamicClass Group::dynamicClass("Testing::Group",
                                      {QZ::Guid("{5F9A1E2B-3C4D-4E5F-8A7B-1C2D3E4F5A6B}"),
                                       QZ::Constructor{QZ::Construct<Group>}, &JZ::Object::dynamicClass,
                                       JZ::JZClass, ODB::ClassHistory()});

const ODB::Association1N<Group, Item> groupItems(QZ::Guid("{6A7B8C9D-0E1F-4A2B-9C3D-4E5F6A7B8C9D}"),
                                                 Group::dynamicClass, Item::dynamicClass,
                                                 {ODB::Ownership::LeftOwnsRight});

ODB::Ref<Item> AddItem(ODB::IdSpace& space, const ODB::Ref<Group>& group, const char* name, const ODB::Id& id,
                       bool clientCreated = false) {
    const ODB::Ref<Item> item = ODB::New<Item>();
    item->SetName(name);
    item->SetClientCreated(clientCreated);
    space.SetId(*item, id);
    groupItems.Connect(group, item);
    return item;
}

}  // namespace

TEST(ReceivingTest, TheClientTakesTheServersStateAndKeepsWhatItCreated) {
    ODB::IdSpace server;
    ODB::IdSpace client;
    const ODB::Id groupId = ODB::Id::Generate();
    const ODB::Id commonId = ODB::Id::Generate();
    const ODB::Id serverOnlyId = ODB::Id::Generate();
    const ODB::Id deletedOnServerId = ODB::Id::Generate();
    const ODB::Ref<Group> serverGroup = ODB::New<Group>();
    const ODB::Ref<Group> localGroup = ODB::New<Group>();
    server.SetId(*serverGroup, groupId);
    client.SetId(*localGroup, groupId);
    AddItem(server, serverGroup, "renamed on the server", commonId);
    AddItem(server, serverGroup, "new on the server", serverOnlyId);
    const ODB::Ref<Item> common = AddItem(client, localGroup, "old name", commonId, true);
    const ODB::Ref<Item> mine = AddItem(client, localGroup, "mine", ODB::Id::Generate(), true);
    const ODB::Ref<Item> gone = AddItem(client, localGroup, "deleted on the server", deletedOnServerId);

    ASSERT_TRUE(JZ::Receive(server, client).IsOk());

    EXPECT_EQ(common->GetName(), QZ::UniString("renamed on the server"));
    EXPECT_FALSE(common->IsClientCreated());
    EXPECT_TRUE(gone.IsNull());
    const ODB::Ref<Item> received = ODB::DynamicCast<Item>(client.Find(serverOnlyId));
    ASSERT_FALSE(received.IsNull());
    EXPECT_EQ(received->GetName(), QZ::UniString("new on the server"));
    EXPECT_FALSE(received->IsClientCreated());
    EXPECT_TRUE(groupItems.GetRights(localGroup) == (ODB::RefList<Item>{common, mine, received}));
    EXPECT_TRUE(localGroup->resolvedWith == serverGroup);
    EXPECT_EQ(localGroup->clientCreatedAtResolution, 1u);
    EXPECT_EQ(QZ::Count(JZ::JZOperations::GetObjectsInServer(serverGroup)), 2u);
    serverGroup.Delete();
    localGroup.Delete();
}

TEST(ReceivingTest, ObjectsOfOneIdAndDifferentClassesStopTheReceiveBeforeAnyChange) {
    ODB::IdSpace server;
    ODB::IdSpace client;
    const ODB::Id id = ODB::Id::Generate();
    const ODB::Ref<Group> serverGroup = ODB::New<Group>();
    server.SetId(*serverGroup, id);
    AddItem(server, serverGroup, "server", ODB::Id::Generate());
    const ODB::Ref<Item> local = ODB::New<Item>();
    client.SetId(*local, id);

    EXPECT_FALSE(JZ::Receive(server, client).IsOk());
    EXPECT_EQ(client.GetCount(), 1u);
    serverGroup.Delete();
}
