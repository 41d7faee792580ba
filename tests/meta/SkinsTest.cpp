/*
 * Exercises how stored choices and defaults become the skin a skeleton wears, and how skin
 * storages are read from JSON. The fixture gives a two-slot skeleton four skins that dress one
 * slot each, with a storage asset and an in-memory settings store. A choice goes into the store
 * under the storage key plus a part number, is combined with the other parts into one skin, and is
 * read back by the tests as the sprite name in each slot.
 */
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonComponent.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Skin.h"
#include "engine/store/MemorySettingsStore.h"
#include "meta/ApplyFilteredSkin.h"
#include "meta/ApplySkin.h"
#include "meta/CombinedSkinStorage.h"
#include "meta/SimpleSkinStorage.h"
#include "meta/SkinSelector.h"
#include "meta/SkinStorageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace meta;

namespace {

// A character with a hat slot and a shoes slot, and skins for each.
class SkinsFixture : public ::testing::Test {
protected:
    SkinsFixture() {
        data->AddBone("root");
        data->AddSlot("hat", "root", "hat");
        data->AddSlot("shoes", "root", "shoes");
        // The default skin gets no attachments, so whatever is worn comes from one of the skins
        // below.
        data->AddSkin("default");
        // Slot numbers follow the order of the AddSlot calls: 0 is the hat, 1 the shoes.
        Dress("hat_cap", 0, "hat", "cap");
        Dress("hat_crown", 0, "hat", "crown");
        Dress("shoes_red", 1, "shoes", "red");
        Dress("shoes_blue", 1, "shoes", "blue");
        storage->m_storageKey = "Hero";
        // Two parts, so the choices live under Hero1 and Hero2, and the defaults are matched to
        // them by position.
        storage->m_combinationSize = 2;
        storage->m_defaultSkins = {"hat_cap", "shoes_red"};
        skeleton.SetSkeletonData(data);
    }

    // Skins for the same slot use the same attachment name and differ in their sprite, so a change
    // of skin shows up as another picture.
    void Dress(const std::string& skin, int slot, const std::string& attachment, const std::string& picture) {
        auto a = std::make_shared<skeleton::Attachment>(attachment, ui::MakeSprite(picture));
        data->AddSkin(skin).SetAttachment(slot, attachment, a);
    }
    // A missing slot, a slot without an attachment and an attachment without a sprite all give an
    // empty text.
    std::string Worn(const char* slot) const {
        const auto* s = skeleton.GetSkeleton()->FindSlot(slot);
        return s && s->GetAttachment() && s->GetAttachment()->Sprite() ? s->GetAttachment()->Sprite()->name : "";
    }
    // Nothing has been applied yet on return, so a test can still change the component or the
    // store before the first step.
    ApplySkin& MakeApply() {
        auto& apply = node.AddComponent<ApplySkin>();
        apply.m_skinStorage = storage;
        apply.m_skeleton = Ref<skeleton::AnimatedSkeleton>(&skeleton);
        apply.SetStore(store);
        return apply;
    }

    Engine engine;
    std::shared_ptr<skeleton::SkeletonData> data = std::make_shared<skeleton::SkeletonData>("hero");
    std::shared_ptr<CombinedSkinStorage> storage = std::make_shared<CombinedSkinStorage>();
    std::shared_ptr<MemorySettingsStore> store = std::make_shared<MemorySettingsStore>();
    Node& node = engine.Scenes().PersistentScene().CreateNode("Hero");
    skeleton::SkeletonComponent& skeleton = node.AddComponent<skeleton::SkeletonComponent>();
};

TEST_F(SkinsFixture, ChoicesPerSlotAreStoredCombinedAndUnknownNamesSkipped) {
    auto& apply = MakeApply();
    engine.Step(0.1); // applied when it first runs
    EXPECT_EQ(Worn("hat"), "cap");
    EXPECT_EQ(Worn("shoes"), "red");

    auto& selector = node.AddComponent<SkinSelector>();
    selector.m_applySkin = Ref<ApplySkin>(&apply);
    selector.m_slotIndex = 1;
    selector.SelectSkin("shoes_blue");
    // The selector counts slots from 0 and the keys count from 1, so index 1 is stored as Hero2.
    EXPECT_EQ(store->GetString("Hero2"), "shoes_blue");
    EXPECT_EQ(Worn("shoes"), "blue");

    // Written past the selector, as a saved name whose skin no longer exists. The default hat_cap
    // does not step in here; it is used when the key is missing, as after Clear below.
    store->SetString("Hero1", "hat_gone");
    apply.Apply();
    EXPECT_EQ(Worn("hat"), "") << "an unknown stored name adds nothing to its slot";
    EXPECT_EQ(Worn("shoes"), "blue");

    // Clear dresses the character again by itself: no Apply or engine step follows before the
    // checks.
    apply.Clear();
    EXPECT_FALSE(store->HasKey("Hero1"));
    EXPECT_FALSE(store->HasKey("Hero2"));
    EXPECT_EQ(Worn("hat"), "cap");
    EXPECT_EQ(Worn("shoes"), "red");
}

TEST_F(SkinsFixture, DefaultSkinIgnoresStoredChoices) {
    store->SetString("Hero1", "hat_crown");
    auto& apply = MakeApply();
    // Set before the first step, since it governs the dressing done when the component first runs.
    // The explicit Apply further down reads the stored crown.
    apply.m_defaultOnStart = true;
    engine.Step(0.1);
    EXPECT_EQ(Worn("hat"), "cap");
    apply.Apply();
    EXPECT_EQ(Worn("hat"), "crown");
}

TEST_F(SkinsFixture, SimpleStorageFallsBackToTheDefaultSkin) {
    SimpleSkinStorage simple;
    simple.m_skinName = "hat_crown";
    EXPECT_EQ(simple.GetSkin(*data, nullptr)->Name(), "hat_crown");
    simple.m_skinName = "no_such_skin";
    EXPECT_EQ(simple.GetSkin(*data, nullptr)->Name(), "default");
}

TEST_F(SkinsFixture, FilteredSkinDropsTheListedAttachmentsOnly) {
    auto& filtered = node.AddComponent<ApplyFilteredSkin>();
    filtered.m_skinStorage = storage;
    filtered.m_skeleton = Ref<skeleton::AnimatedSkeleton>(&skeleton);
    filtered.m_disabledAttachments = {"wings"}; // the skin has none: nothing changes
    filtered.Apply();
    EXPECT_EQ(Worn("hat"), "cap");
    filtered.m_disabledAttachments = {"hat"};
    // Filtering goes by attachment name, not by skin name: "hat" matches the attachment inside
    // hat_cap and empties that slot, while shoes_red keeps its own.
    filtered.Apply();
    EXPECT_EQ(Worn("hat"), "");
    EXPECT_EQ(Worn("shoes"), "red");
    EXPECT_NE(data->FindSkin("hat_cap")->GetAttachment(0, "hat"), nullptr) << "the skeleton's own skin is left whole";
}

TEST(SkinStorageFile, BadFilesNameTheFileAndThePlace) {
    const auto folder = std::filesystem::temp_directory_path() / "skin-storage-test";
    std::filesystem::create_directories(folder);
    struct Case {
        const char* text;
        const char* place;
    };
    // Each text breaks one rule: an empty key, an empty list of defaults, an unknown kind, an
    // unknown member. The expected place is the path of the offending member within the JSON.
    for (const Case& c : {Case{R"({"kind": "combined", "storageKey": "", "defaults": ["a"]})", "/storageKey"},
                          Case{R"({"kind": "combined", "storageKey": "K", "defaults": []})", "/defaults"},
                          Case{R"({"kind": "fancy"})", "/kind"},
                          Case{R"({"kind": "simple", "skin": "a", "colour": 1})", "/colour"}}) {
        const auto file = folder / "skin.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load opens the file.
        std::ofstream(file) << c.text;
        try {
            SkinStorageFile::Load(file);
            ADD_FAILURE() << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.place, c.place) << e.what();
            EXPECT_NE(e.file.find("skin.json"), std::string::npos);
        }
    }
    std::ofstream(folder / "skin.json") << R"({"kind": "combined", "storageKey": "ZubSkin", "defaults": ["hat_none", "scarf_none"]})";
    auto storage = std::dynamic_pointer_cast<CombinedSkinStorage>(SkinStorageFile::Load(folder / "skin.json"));
    ASSERT_TRUE(storage);
    // The file does not state the size: two defaults make it 2. Key counts from 0, so Key(1) ends
    // in 2.
    EXPECT_EQ(storage->m_combinationSize, 2);
    EXPECT_EQ(storage->Key(1), "ZubSkin2");
    std::filesystem::remove_all(folder);
}

} // namespace
