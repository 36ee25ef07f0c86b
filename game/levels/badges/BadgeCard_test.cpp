// The badge buttons of the book and its two-sided card, driven by real taps
// through the button manager on a 1024 x 768 screen (one standard unit per
// pixel), with the real frames and the real card template.

#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/text/TextMeshLocalizer.h"
#include "game/levels/badges/BadgeButton.h"
#include "game/levels/badges/BadgeView.h"
#include "game/levels/badges/ButtonComparer.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/progress/LevelStatus.h"
#include "game/levels/badges/Redoriz.h"
#include "game/levels/badges/RedorizFlipButton.h"
#include "game/levels/badges/RedorizTemplates.h"
#include "game/tutorials/TutorialBank.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {
namespace {

using Category = Redoriz::Category;
using Platform::Core::Vector2;

// Centres of the badges in use (their positions in the badge table).
constexpr Vector2 IsoRecto{248, 272};
// The centres of the isosceles pair are 54 pixels apart while the frames are 64 wide, so the recto
// covers x from 216 to 280, the verso covers 270 to 334, and both claim the strip between 270 and
// 280.
constexpr Vector2 IsoVerso{302, 272};
constexpr Vector2 TriSingle{132, 392};
constexpr Vector2 EquilVersoAlone{502, 272};

// Gives each test a screen, sound, a record of the log and the card templates. A test calls Build
// to get a fresh book, then drives it with Tap and Settle and reads the book's public state. The
// camera is optional and has to be added before Build.
class BadgeCard : public Zovudedu::Display::Buttons::Testing::ButtonScreen {
protected:
    void SetUp() override
    {
        ButtonScreen::SetUp();
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
        m_Token = Platform::Core::LogHub::OnMessage().Add([this](const std::string& message, const std::string&,
                                                                 Platform::Core::LogType) { logs.push_back(message); });
        RedorizTemplates::RegisterAll();
    }

    // Runs against the order of SetUp: the book goes first, while the sound system and the world
    // it was built in still exist. The log handler captures this fixture, so it must be removed
    // before the fixture is gone.
    void TearDown() override
    {
        book.reset();
        Platform::Core::LogHub::OnMessage().Remove(m_Token);
        Platform::Audio::AudioSystem::Shutdown();
        ButtonScreen::TearDown();
    }

    // The book camera, which shows the card's layer: the flip buttons find their
    // place on the screen through it. Disabled, as in the play scene, where the
    // book draws it by hand in the GUI pass.
    static void AddBookCamera()
    {
        auto cameraObject = Platform::Engine::GameObject::Create("CamRedoRiz");
        cameraObject->transform().SetPosition({0.0f, 0.0f, -500.0f});
        auto camera = cameraObject->AddComponent<Platform::Render::Camera>();
        camera->SetOrthographic(true);
        // An orthographic size is half the visible height, so 384 on a 768 pixel high screen makes
        // one world unit cover one pixel.
        camera->SetOrthographicSize(384.0f);
        camera->SetCullingMask(1 << RedorizTemplates::BookLayer);
        camera->SetEnabled(false);
    }

    // A book of the isosceles pair, a single triangle and a reciprocal side whose
    // recto is missing, its buttons registered and shown, its card built from
    // the template.
    void Build(const std::string& cardTemplate = Redoriz::CardPrefabPath)
    {
        book.reset();
        Frames(1); // the previous book's buttons leave the manager
        book = std::make_unique<Redoriz>(nullptr, nullptr);
        book->Init();
        // The level's set-up hands the book its camera when the scene has one.
        if (const auto camera = Platform::Engine::World::Find("CamRedoRiz")) {
            // Found only when AddBookCamera ran before Build; otherwise the book keeps no camera
            // from here, which the tests that do not press a flip button can do without.
            book->m_RedoRizCam = camera->GetComponent<Platform::Render::Camera>();
        }
        // Has to be set before the calls below, as the card is made from this template during
        // Build. An empty path gives a book without a card.
        book->m_CardPrefab = cardTemplate;
        Chapter chapter("A1");
        const std::vector<std::pair<std::string, std::string>> levels = {
            {"L1", "TutoCreateTriangleIso"}, {"L2", "TutoDbleClickOnTriangle"}, {"L3", "TutoDrawTriangle"}};
        for (const auto& [id, tuto] : levels) {
            // The link from level to tutorial goes in first, so that the chapter handed to
            // AddLevelBadge already knows it.
            chapter.levelTutorialMap.emplace(id, tuto);
            book->AddLevelBadge(Progression::LevelStatus(id), chapter);
        }
        book->m_DBadgeBtPerCat = {{Category::Triangle, {}}, {Category::Quad, {}}, {Category::Power, {}}};
        book->ComputeAllBadgeButton();
        book->actionManager = std::make_shared<Actions::ActionManager>();
        book->SetRedorizButton(nullptr);
        book->SetActiveAllBadgeButton(true);
        Frames(1);
    }

    // Looks only among the Triangle badges and follows the result at once, so the code has to name
    // a badge that Build put into the book.
    std::shared_ptr<BadgeButton> ButtonOf(const std::string& code) const
    {
        return book->FindBadge(Category::Triangle, "Redoriz." + code + "_Name")->GetButton();
    }

    // Frames with the book timeline stepped, as the book's own step does.
    void Settle(double seconds)
    {
        // The loop steps the frame and then the action manager is stepped by hand, so the card's
        // turns and the flip buttons' slides move on with the clock. It runs whole frames until at
        // least the given time has passed.
        for (double t = 0.0; t < seconds; t += kFrame) {
            loop.Step(kFrame);
            book->actionManager->Update();
        }
    }

    // Plays a full click and then steps the actions once. Whatever the tap set going is still in
    // the queue when this returns, which is why tests read GetNbAction straight after a Tap and
    // before any Settle.
    void Tap(Vector2 at)
    {
        script.Click(at);
        Run(1);
        book->actionManager->Update();
    }

    // Counts the one-shot sound objects alive now, not those ever played: once a sound has ended
    // and its object is gone it no longer counts. Tests that expect an exact number therefore let
    // earlier sounds run out first.
    int Sounds(const std::string& name) const
    {
        int count = 0;
        for (const auto& go : Platform::Engine::World::Instance().Objects()) {
            if (go->IsDestroyed() || go->name() != "One shot audio") {
                continue;
            }
            const auto player = go->GetComponent<Audio::AudioPlayer>();
            count += player && player->Source && player->Source->Clip() && player->Source->Clip()->name() == name;
        }
        return count;
    }

    // Whether the card rests showing that face: turned (90, 0, angle).
    bool CardFaces(float angle) const
    {
        // A quaternion and its negative stand for the same rotation, so the sign of the dot
        // product is dropped. The dot is the cosine of half the angle between the two, so 0.9999
        // allows a deviation of about 1.6 degrees.
        const auto q = book->m_CardGO->transform().localRotation();
        return std::fabs(Platform::Core::Quaternion::Dot(q, Platform::Core::Quaternion::Euler({90.0f, 0.0f, angle}))) >
               0.9999f;
    }

    // Compares whole messages, and the record runs through the entire test, so a line logged by an
    // earlier Build is found as well.
    bool Logged(const std::string& line) const
    {
        for (const auto& message : logs) {
            if (message == line) {
                return true;
            }
        }
        return false;
    }

    std::unique_ptr<Redoriz> book;
    std::vector<std::string> logs;

private:
    Platform::Core::EventToken m_Token = 0;
};

TEST_F(BadgeCard, OverlappingSidesShareTheirRectangle)
{
    Build();
    const struct {
        const char* code;
        float left;
        float width;
    } cases[] = {
        {"Iso_Length", 0.0f, 0.88f},
        {"Reciprocal_Iso_Length", 0.3f, 0.7f},
        {"TriBase_Points", 0.0f, 1.0f},
        {"Reciprocal_Equil_Length", 0.0f, 1.0f}, // its recto is not in the book
    };
    // The widths mirror the three outcomes of UpdateInputRect. The full rectangle comes only from
    // a badge that reports itself a recto with no flipped badge, which is how a reciprocal side
    // without its recto is expected to behave.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const auto button = ButtonOf(c.code);
        const auto screen = button->GetScreenRect();
        // Makes sure the frames are not resized on this screen; the pixel positions tapped below
        // rely on a width of 64.
        ASSERT_EQ(screen.width, 64.0f);
        EXPECT_NEAR(button->GetInputRect().x, screen.x + c.left * screen.width, 1e-3);
        EXPECT_NEAR(button->GetInputRect().width, c.width * screen.width, 1e-3);
        EXPECT_EQ(button->GetInputRect().height, screen.height);
    }

    // Between the recto's 88 % and the verso's 70 % nothing takes the tap.
    Tap({285, 272});
    EXPECT_EQ(book->m_SelectedBadge, nullptr);
    // x = 223 lies inside the recto's share, which runs from 216 to 216 + 56.32 = 272.32. The tap
    // before it, at 285, is past that edge and short of the verso's start at 289.2.
    Tap({IsoRecto.x - 25, IsoRecto.y});
    EXPECT_EQ(book->m_SelectedButton, ButtonOf("Iso_Length"));
}

// Follows one pair through a turn. The card starts at rest on the recto, the tap on the verso
// queues a single action, and only after that action has ended do the frames, the angle and the
// verso's text have to agree.
TEST_F(BadgeCard, TappingTheOtherSideOfTheShownBadgeFlipsTheCard)
{
    Build();
    ASSERT_NE(book->m_CardGO, nullptr);
    Tap(IsoRecto);
    Settle(0.6);
    const auto recto = ButtonOf("Iso_Length");
    const auto verso = ButtonOf("Reciprocal_Iso_Length");
    ASSERT_EQ(book->m_SelectedButton, recto);
    EXPECT_TRUE(CardFaces(0.0f));
    // The line breaks belong to the expected text: the card breaks a name or description to its
    // width before showing it.
    EXPECT_EQ(book->m_RectoNameText->text(), "Isosceles by its\nsides");
    EXPECT_EQ(book->m_RectoDescText->text(), "A triangle with two\nequal sides is\nisosceles.");

    Tap(IsoVerso);
    EXPECT_EQ(book->m_SelectedBadge, verso->GetBadge());
    EXPECT_EQ(book->actionManager->GetNbAction(), 1);
    // A tap while the card turns is ignored.
    Tap(TriSingle);
    EXPECT_EQ(book->m_SelectedBadge, verso->GetBadge());
    Settle(0.5);
    EXPECT_TRUE(verso->IsSelected());
    EXPECT_FALSE(recto->IsSelected());
    EXPECT_EQ(verso->texture, verso->m_SelectedTexture);
    EXPECT_TRUE(CardFaces(180.0f));
    EXPECT_EQ(book->m_VersoNameText->text(), "Sides of an\nisosceles");

    // Tapping the selected badge changes nothing.
    Tap(IsoVerso);
    // Zero actions shows that no second turn was started; looking at the selection alone would
    // miss a card that turns and ends on the same badge.
    EXPECT_EQ(book->actionManager->GetNbAction(), 0);
    EXPECT_EQ(book->m_SelectedBadge, verso->GetBadge());
}

// The flip buttons, one on each face, move as a pair, so a slide shows up as two actions but a
// single sound. They have to move only when the kind of badge changes, and their resting place is
// read from the local z, 75 units from the hidden one when they are out.
TEST_F(BadgeCard, FlipButtonsSlideOnlyBetweenSingleAndTwoSidedBadges)
{
    const float hidden = Redoriz::m_FlipBtHiddenPos.z;
    const struct {
        const char* label;
        Vector2 first;
        Vector2 second;
        int slides;
        float restZ;
    } cases[] = {
        {"single, then two-sided: in", TriSingle, IsoRecto, 2, hidden + 75.0f},
        {"two-sided, then single: out", IsoRecto, TriSingle, 2, hidden},
        {"single, then single: nothing", TriSingle, EquilVersoAlone, 0, hidden},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Build();
        Tap(c.first);
        Settle(0.6);
        book->HideFlipButton();
        Settle(0.6); // the first tap's sounds end
        // A sound left over from the first tap would be counted together with the second tap's, so
        // silence is a condition for the count below.
        ASSERT_EQ(Sounds("brrrlll"), 0);
        Tap(c.second);
        EXPECT_EQ(book->actionManager->GetNbAction(), c.slides);
        EXPECT_EQ(Sounds("brrrlll"), c.slides > 0 ? 1 : 0);
        Settle(0.6);
        ASSERT_NE(book->m_FlipBtRectoGO, nullptr);
        EXPECT_NEAR(book->m_FlipBtRectoGO->transform().localPosition().z, c.restZ, 0.01f);
        EXPECT_NEAR(book->m_FlipBtVersoGO->transform().localPosition().z, c.restZ, 0.01f);
        // Confirms that the second tap landed on its badge; without this the case that expects no
        // slide would also pass if the tap had missed.
        EXPECT_TRUE(book->m_SelectedButton->GetBadge()->GetPos() == c.second);
    }
}

// A page without badges selects nothing; the badge tapped before must not keep its
// selected frame beside the default badge when its own page comes back.
TEST_F(BadgeCard, APageWithoutBadgesLeavesNoBadgeLookingSelected)
{
    const struct {
        const char* label;
        // Pointers to member functions let one loop leave the Triangle page in either direction
        // and return the opposite way.
        void (Redoriz::*away)();
        void (Redoriz::*back)();
    } cases[] = {
        {"through the Evolution page", &Redoriz::OnCategoryDown, &Redoriz::OnCategoryUp},
        {"through a Quad page not reached yet", &Redoriz::OnCategoryUp, &Redoriz::OnCategoryDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Build();
        book->OnCategoryUp(); // from the Goal page, through Evolution, to the Triangle page
        book->OnCategoryUp();
        Settle(0.6);
        ASSERT_EQ(book->currentCategory, Category::Triangle);
        const auto tapped = ButtonOf("TriBase_Points");
        const auto first = book->m_DBadgesPerCat[Category::Triangle].front()->GetButton();
        // The badge tapped must not be the one the page selects by default, or a selection wrongly
        // kept could not be told from the default one.
        ASSERT_NE(first, tapped);
        Tap(TriSingle);
        Settle(0.6);
        ASSERT_EQ(book->m_SelectedButton, tapped);
        ASSERT_TRUE(tapped->IsSelected());

        (book.get()->*c.away)();
        // Guards the case itself: if the page reached had badges, a selection there would be
        // normal and the checks that follow would prove nothing.
        ASSERT_TRUE(book->m_DBadgesPerCat[book->currentCategory].empty());
        EXPECT_EQ(book->m_SelectedButton, nullptr);
        (book.get()->*c.back)();
        ASSERT_EQ(book->currentCategory, Category::Triangle);
        EXPECT_EQ(book->m_SelectedButton, first);
        EXPECT_TRUE(first->IsSelected());
        EXPECT_FALSE(tapped->IsSelected());
        EXPECT_EQ(tapped->texture, tapped->m_NormalTexture);
    }
}

// Follows the appear animation by its own clock. The request only takes effect at the next
// drawing, so a frame is run first and the start time is then read from the button instead of
// being taken when the request was made.
TEST_F(BadgeCard, ANewBadgeStaysHiddenThenGrowsAndSettles)
{
    Build();
    const auto button = ButtonOf("TriBase_Points");
    button->RequestAppearAnim();
    Frames(1);
    ASSERT_TRUE(button->IsPlayingAppearAnim());
    EXPECT_EQ(Sounds("win-Bonus"), 1);
    const float start = button->m_StartAnimTime;

    // The times lie inside the phases and not on their borders, because a phase change shows one
    // drawing late. At 0.90 s, for instance, Stabilize is half done: the ease-out has covered
    // three quarters of the way from 1.2 to 1.0, which gives a scale of about 1.05.
    const struct {
        float at;
        bool drawn;
        bool shadow;
        bool scaled;
        float minScale;
        float maxScale;
    } checkpoints[] = {
        {0.10f, false, false, false, 0, 0}, // Wait: invisible
        {0.38f, false, false, false, 0, 0},
        {0.62f, true, false, true, 0.5f, 0.8f}, // Grow, half way up
        {0.78f, true, false, true, 1.15f, 1.25f},
        {0.90f, true, true, true, 1.0f, 1.2f}, // Stabilize: back down, with its shadow
        {1.04f, true, true, false, 0, 0},      // over: drawn unscaled
    };
    for (const auto& c : checkpoints) {
        SCOPED_TRACE(c.at);
        // Steps until the checkpoint is reached or just passed. The clock is never set back
        // between checkpoints, so they have to stay in rising order.
        while (Platform::Core::Time::time() - start < c.at) {
            Frames(1);
        }
        EXPECT_EQ(button->DrewBadge(), c.drawn);
        EXPECT_EQ(button->DrewShadow(), c.shadow);
        if (c.scaled) {
            ASSERT_TRUE(button->AppearScale().has_value());
            EXPECT_GE(*button->AppearScale(), c.minScale);
            EXPECT_LE(*button->AppearScale(), c.maxScale);
        } else {
            // No scale is reported in two different situations, hidden during Wait and drawn at
            // normal size after the end; the drawn column tells them apart.
            EXPECT_FALSE(button->AppearScale().has_value());
        }
    }
    EXPECT_FALSE(button->IsPlayingAppearAnim());
}

TEST_F(BadgeCard, HighlightedBadgesTurnTheirSpiralAndShowTheirCategory)
{
    Build();
    // Starts from another page, so that ending up on Triangle can only come from the highlight
    // request.
    book->SetCategory(Category::Goal);
    // The id asked for here differs from the code in the badge's name key, yet both have to lead
    // to the same verso.
    book->SetHighlightedBadge({"Reciprocal_EltShapeTriIso"});
    const auto verso = ButtonOf("Reciprocal_Iso_Length");
    EXPECT_TRUE(verso->IsHighlighted());
    EXPECT_EQ(book->currentCategory, Category::Triangle);
    EXPECT_EQ(book->m_SelectedButton, verso);
    // Half a second at 200 degrees a second is 100 degrees. The tolerance of 4 degrees equals 0.02
    // s of turning and absorbs the difference between fixed steps and frames.
    Settle(0.5);
    // 200 degrees a second, on the fixed step.
    EXPECT_NEAR(verso->m_SpiralRotAngle, 100.0f, 4.0f);
    EXPECT_FALSE(verso->DrewShadow());

    book->SetHighlightedBadge({"Iso_Length", "TriBase_Points"});
    EXPECT_TRUE(ButtonOf("Iso_Length")->IsHighlighted());
    EXPECT_TRUE(ButtonOf("TriBase_Points")->IsHighlighted());
    book->RemoveAllBadgeHighlight();
    EXPECT_FALSE(verso->IsHighlighted());
}

TEST_F(BadgeCard, ACardWithoutItsPartsStillSelects)
{
    // The template builder adds nothing, so the card object exists but has no faces, texts or flip
    // buttons.
    Platform::Engine::ObjectTemplates::Register("Test/BareCard", [](Platform::Engine::GameObject&) {});
    Build("Test/BareCard");
    EXPECT_TRUE(Logged("couldn't find CardRecto/FlipButton"));
    EXPECT_TRUE(Logged("couldn't find CardVerso/FlipButton"));
    Tap(TriSingle);
    Settle(0.6);
    Tap(IsoRecto);
    // Nothing slides, so nothing holds the next tap back.
    EXPECT_EQ(book->actionManager->GetNbAction(), 0);
    // Follows the previous tap without a Settle on purpose: a tap is ignored while an action runs,
    // so the selection checked below is reached only if the tap before left the queue empty.
    Tap(IsoVerso);
    Settle(0.6);
    EXPECT_EQ(book->m_SelectedButton, ButtonOf("Reciprocal_Iso_Length"));

    // No template at all: no card, the same taps.
    Build("");
    EXPECT_EQ(book->m_CardGO, nullptr);
    Tap(IsoRecto);
    Settle(0.6);
    Tap(IsoVerso);
    Settle(0.6);
    EXPECT_EQ(book->m_SelectedButton, ButtonOf("Reciprocal_Iso_Length"));
}

// Each face, with the card resting on it, is the nearer one to the camera and
// shows its picture, its texts and its flip button the right way up; the flip
// button's hidden place lies behind the paper, its slid-out place below it.
TEST_F(BadgeCard, TheCardRestingOnAFaceShowsItUprightAndItsHiddenFlipButtonBehindThePaper)
{
    Build();
    ASSERT_NE(book->m_CardGO, nullptr);
    using Platform::Core::Vector3;
    auto& card = book->m_CardGO->transform();
    const struct {
        const char* face;
        const char* other;
        float angle;
    } cases[] = {{"CardRecto", "CardVerso", 0.0f}, {"CardVerso", "CardRecto", 180.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        // The card is turned directly, without taps or actions, so this test looks at the layout
        // of the template alone. The bounds read afterwards are in world space and have to be
        // taken after the turn.
        card.SetLocalEulerAngles({90.0f, 0.0f, c.angle});
        const auto* face = card.Find(c.face);
        ASSERT_NE(face, nullptr);
        // Reports a missing part with EXPECT because gtest's ASSERT macros can be used only in
        // functions that return void, and this one returns the part.
        const auto part = [&](const char* name) {
            auto* found = face->Find(name);
            EXPECT_NE(found, nullptr) << name;
            return found;
        };
        const auto paper = part("CardBack")->gameObject()->GetComponent<Platform::Render::Renderer>()->bounds();
        // A smaller z is nearer to the viewer, in line with AddBookCamera, which places the book
        // camera at z = -500.
        EXPECT_LT(paper.center.z, card.Find(c.other)->Find("CardBack")->position().z) << "nearer than the other face";

        // The plane's corners where its texture's top left and bottom right lie.
        for (const char* name : {"CardPic", "FlipButton"}) {
            SCOPED_TRACE(name);
            // The plane spans -5 to 5 in its local x and z. Comparing where two opposite corners
            // end up catches a picture that is mirrored as well as one that is upside down.
            const Vector3 topLeft = part(name)->TransformPoint({-5.0f, 0.0f, -5.0f});
            const Vector3 bottomRight = part(name)->TransformPoint({5.0f, 0.0f, 5.0f});
            EXPECT_LT(topLeft.x, bottomRight.x);
            EXPECT_GT(topLeft.y, bottomRight.y);
        }
        for (const char* name : {"CardName", "CardContent"}) {
            SCOPED_TRACE(name);
            EXPECT_NEAR((part(name)->rotation() * Vector3{1.0f, 0.0f, 0.0f}).x, 1.0f, 1e-4f) << "not mirrored";
            EXPECT_NEAR((part(name)->rotation() * Vector3{0.0f, 1.0f, 0.0f}).y, 1.0f, 1e-4f) << "upright";
            EXPECT_LT(part(name)->position().z, paper.center.z) << "on the paper";
        }

        auto* flip = part("FlipButton");
        // A function and not a stored box, since the flip button is moved between the checks and
        // its bounds change with it.
        const auto flipBox = [&] { return flip->gameObject()->GetComponent<Platform::Render::Renderer>()->bounds(); };
        flip->SetLocalPosition(Redoriz::m_FlipBtHiddenPos);
        EXPECT_GT(flipBox().center.z, paper.center.z) << "hidden behind the paper";
        EXPECT_GE(flipBox().min().x, paper.min().x);
        EXPECT_LE(flipBox().max().x, paper.max().x);
        EXPECT_GE(flipBox().min().y, paper.min().y);
        flip->SetLocalPosition(Redoriz::m_FlipBtHiddenPos + Vector3{0.0f, 0.0f, 75.0f});
        EXPECT_LT(flipBox().max().y, paper.min().y) << "slid out below the paper";
        flip->SetLocalPosition(Redoriz::m_FlipBtHiddenPos);
    }
}

// The card of a badge chosen on the page: a description too long for one line
// is broken into lines; each text is legible and keeps to its own band of the
// paper, the name above the description above the picture.
TEST_F(BadgeCard, TheCardsNameAndLongDescriptionAreLegibleOnThePaperAboveThePicture)
{
    Build();
    // Selects the single badge first to get hold of its record, which is then replaced by a copy
    // with a longer description. Changing the record in place would alter the one shared with the
    // tutorial bank and reach other tests.
    Tap(TriSingle);
    Settle(0.6);
    const auto single = book->m_SelectedBadge;
    ASSERT_NE(single, nullptr);
    auto info = std::make_shared<Tutorials::TutorialBank::BadgeInfo>(*single->info);
    info->m_Description = "A quadrilateral with four equal sides and four right angles is a square.";
    single->info = info;
    // Another badge has to be chosen in between: tapping the badge already selected changes
    // nothing, so the new description would not reach the card.
    Tap(IsoRecto);
    Settle(0.6);
    Tap(TriSingle);
    Settle(0.6);
    ASSERT_EQ(book->m_SelectedBadge, single);
    ASSERT_NE(book->m_RectoNameText, nullptr);
    ASSERT_NE(book->m_RectoDescText, nullptr);
    ASSERT_NE(book->m_RectoPicRenderer, nullptr);
    EXPECT_NE(book->m_RectoDescText->text().find('\n'), std::string::npos) << "broken into lines";

    const auto* back = book->m_CardGO->transform().Find("CardRecto")->Find("CardBack");
    const auto paper = back->gameObject()->GetComponent<Platform::Render::Renderer>()->bounds();
    const auto name = book->m_RectoNameText->bounds();
    const auto description = book->m_RectoDescText->bounds();
    const auto picture = book->m_RectoPicRenderer->bounds();
    EXPECT_GE(name.size().y, 20.0f) << "a legible name";
    EXPECT_GE(description.size().y, 2 * 15.0f) << "two legible lines";
    for (const auto& [what, box] :
         {std::pair{"name", name}, std::pair{"description", description}, std::pair{"picture", picture}}) {
        SCOPED_TRACE(what);
        EXPECT_GE(box.min().x, paper.min().x);
        EXPECT_LE(box.max().x, paper.max().x);
        EXPECT_GE(box.min().y, paper.min().y);
        EXPECT_LE(box.max().y, paper.max().y);
    }
    // World y grows upwards, so the lower edge of the upper text must lie above the upper edge of
    // the one below it.
    EXPECT_GT(name.min().y, description.max().y) << "the name above the description";
    EXPECT_GT(description.min().y, picture.max().y) << "the description above the picture";
}

// Every badge's name and description, in every shipped language, broken as the
// card breaks them, keeps within the paper's width and its own band.
TEST_F(BadgeCard, EveryBadgesTextsFitTheirBandsOfTheCardInEveryLanguage)
{
    using Localization::TextManager;
    Build();
    Tap(TriSingle);
    Settle(0.6);
    const auto* back = book->m_CardGO->transform().Find("CardRecto")->Find("CardBack");
    const auto paper = back->gameObject()->GetComponent<Platform::Render::Renderer>()->bounds();
    const float pictureTop = book->m_RectoPicRenderer->bounds().max().y;
    // Gives the component that breaks a text into lines. Setting texts through it, and not on the
    // mesh itself, means that the boxes measured are those the card would really show.
    const auto breaker = [](const std::shared_ptr<Platform::Render::TextMesh>& text) {
        return text->gameObject()->GetComponent<Localization::TextMeshLocalizer>();
    };
    ASSERT_NE(breaker(book->m_RectoNameText), nullptr);
    ASSERT_NE(breaker(book->m_RectoDescText), nullptr);
    Tutorials::TutorialBank::InitBadgesInfoIfNecessary();
    ASSERT_FALSE(Tutorials::TutorialBank::m_LBadgeInfo.empty());

    auto language = TextManager::Language::English;
    const auto previousSource = TextManager::m_CurrentLanguageSource;
    // The source reads the local variable by reference, so changing language in the loop switches
    // every later lookup. The old source must be back before this function returns; for that
    // reason the loop uses only EXPECT, which does not leave the test early.
    TextManager::m_CurrentLanguageSource = [&language] { return language; };
    int checked = 0;
    for (int l = 0; l < TextManager::LanguageCount; ++l) {
        language = static_cast<TextManager::Language>(l);
        // A language with an empty dictionary is skipped, as it has no texts to measure.
        if (TextManager::m_Inst().GetDictionary(language).empty()) {
            continue;
        }
        for (const auto& info : Tutorials::TutorialBank::m_LBadgeInfo) {
            SCOPED_TRACE(std::string(TextManager::LanguageName(language)) + " " + info->m_Name);
            breaker(book->m_RectoNameText)->SetText(TextManager::Get(info->m_Name));
            breaker(book->m_RectoDescText)->SetText(TextManager::Get(info->m_Description));
            const auto name = book->m_RectoNameText->bounds();
            const auto description = book->m_RectoDescText->bounds();
            for (const auto& [text, box] :
                 {std::pair{book->m_RectoNameText, name}, std::pair{book->m_RectoDescText, description}}) {
                EXPECT_GE(box.min().x, paper.min().x + 8.0f) << text->text();
                EXPECT_LE(box.max().x, paper.max().x - 8.0f) << text->text();
            }
            EXPECT_LE(name.max().y, paper.max().y - 8.0f);
            EXPECT_GT(name.min().y, description.max().y);
            EXPECT_GT(description.min().y, pictureTop);
            ++checked;
        }
    }
    TextManager::m_CurrentLanguageSource = previousSource;
    // Guards against a loop that passes because it had nothing to do: more than 580 pairs of name
    // and description must have been measured.
    EXPECT_GT(checked, 20 * 29) << "the shipped languages were read";
}

TEST_F(BadgeCard, APressReleasedOnAFlipButtonTurnsTheCard)
{
    // Before Build, which looks for the camera once and hands it to the book.
    AddBookCamera();
    Build();
    book->m_CardGO->SetActive(true); // shown on a badge page
    Tap(IsoRecto);
    Settle(0.6);
    const auto flip = book->m_FlipBtRectoGO->GetComponent<RedorizFlipButton>();
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->m_Redoriz, book.get());
    const auto rect = flip->ScreenRect();
    ASSERT_TRUE(rect.has_value());
    const Vector2 centre = rect->center();
    // If the button lay off the screen, the tap below could not reach it, and the failure would
    // look like a fault in the turning; both this and a missing rectangle are therefore ruled out
    // first.
    ASSERT_TRUE(Platform::Core::Rect(0, 0, 1024, 768).Contains(centre)) << centre.x << " " << centre.y;
    Tap(centre);
    Settle(0.5);
    EXPECT_EQ(book->m_SelectedButton, ButtonOf("Reciprocal_Iso_Length")) << centre.x << " " << centre.y;
    EXPECT_TRUE(CardFaces(180.0f));
}

// Fingers do not press or move the mouse: in touch mode the finger that pressed is
// the flip button's pointer. Each gesture in turn on the same card, after a click.
TEST_F(BadgeCard, InTouchModeAFingerLiftedOnAFlipButtonTurnsTheCardAsAClickDoesButACancelledOneDoesNot)
{
    AddBookCamera();
    Build();
    book->m_CardGO->SetActive(true);
    Tap(IsoRecto); // a two-sided badge: the flip buttons slide in
    Settle(0.6);
    ASSERT_EQ(book->m_SelectedButton, ButtonOf("Iso_Length"));
    const auto flip = book->m_FlipBtRectoGO->GetComponent<RedorizFlipButton>();
    ASSERT_NE(flip, nullptr);

    using Platform::Input::InputInjector;
    using Platform::Input::InputScript;
    using Gesture = void (*)(InputScript&, Vector2 on, Vector2 beside);
    const struct {
        const char* name;
        bool fingers;
        Gesture gesture;
        bool turns;
    } cases[] = {
        {"a click", false, [](InputScript& s, Vector2 on, Vector2) { s.Click(on); }, true},
        {"a finger cancelled on it", true,
         [](InputScript& s, Vector2 on, Vector2) {
             // The two steps run later, when the script is played and this lambda has returned, so
             // the touch id needs shared storage that outlives it. BeginTouch fills it in the
             // first step and CancelTouch reads it in the second.
             auto id = std::make_shared<int>(-1);
             s.Then([id, on](InputInjector& in) { *id = in.BeginTouch(on); });
             s.Then([id](InputInjector& in) { in.CancelTouch(*id); });
         },
         false},
        {"a finger lifted on it", true, [](InputScript& s, Vector2 on, Vector2) { s.TouchTap(on); }, true},
        {"a finger slid off before lifting", true,
         [](InputScript& s, Vector2 on, Vector2 beside) { s.TouchDrag(on, beside, 2); }, false},
        {"a finger pressed beside it and lifted on it", true,
         [](InputScript& s, Vector2 on, Vector2 beside) { s.TouchDrag(beside, on, 2); }, false},
        {"the next finger lifted on it", true, [](InputScript& s, Vector2 on, Vector2) { s.TouchTap(on); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rect = flip->ScreenRect();
        ASSERT_TRUE(rect.has_value());
        const Vector2 centre = rect->center();
        // A point 40 pixels left of the button at the same height, used as the far end of the
        // gestures that must not count.
        const Vector2 beside{rect->xMin() - 40.0f, centre.y};
        const Platform::Core::Rect screenRect(0, 0, 1024, 768);
        ASSERT_TRUE(screenRect.Contains(centre) && screenRect.Contains(beside)) << centre.x << " " << centre.y;
        // The cases share one card, so the face expected depends on the face before: it changes
        // exactly when the gesture turns the card. From the recto, the click leads to the verso,
        // the cancelled finger leaves it there, the lifted one returns to the recto, the two
        // slides change nothing, and the last finger shows the verso again.
        const bool wasVerso = book->m_SelectedButton == ButtonOf("Reciprocal_Iso_Length");
        Zovudedu::Input::MouseFinger::m_IsMultiTouch = c.fingers;
        c.gesture(script, centre, beside);
        Run(1);
        book->actionManager->Update();
        Settle(0.5);
        const bool verso = wasVerso != c.turns;
        EXPECT_EQ(book->m_SelectedButton, ButtonOf(verso ? "Reciprocal_Iso_Length" : "Iso_Length"));
        EXPECT_TRUE(CardFaces(verso ? 180.0f : 0.0f));
    }
}

TEST_F(BadgeCard, ABadgeObjectWearsItsRecordsFrameAndPicture)
{
    RedorizTemplates::RegisterAll();
    const struct {
        const char* tuto;
        float shadowScale;
    } cases[] = {{"TutoDrawTriangle", 1.0f}, {"TutoCbAngleOpposite", 2.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tuto);
        const auto info = Tutorials::TutorialBank::GetBadgeInfo(c.tuto)[0];
        const auto badge = Platform::Engine::ObjectTemplates::Instantiate(BadgeView::PrefabPath);
        ASSERT_NE(badge, nullptr);
        const auto view = badge->GetComponent<BadgeView>();
        view->info = info;
        // The record is only assigned above; one frame lets the view take it up before its
        // renderers are read.
        Frames(1);
        using Platform::Render::Renderer;
        using Platform::Render::Texture;
        const auto background = view->background->GetComponentInChildren<Renderer>(true);
        const auto foreground = view->foreground->GetComponentInChildren<Renderer>(true);
        EXPECT_EQ(background->material()->mainTexture(), Texture::Load(info->GetFullPath()));
        EXPECT_EQ(foreground->material()->mainTexture(), Texture::Load(info->m_BadgeTexPath));
        // Two failed loads would compare equal as null, so the picture is also required to exist.
        EXPECT_NE(foreground->material()->mainTexture(), nullptr);
        EXPECT_EQ(view->shadow->transform().localScale().x, c.shadowScale);
    }
}

// The order has one rule, that a verso comes before its own recto; any other two buttons compare
// as equal, including a plain button that is no badge.
TEST_F(BadgeCard, VersosComeFirstAndEveryOtherOrderStays)
{
    Build();
    using Zovudedu::Display::Buttons::Button;
    const auto recto = ButtonOf("Iso_Length");
    const auto verso = ButtonOf("Reciprocal_Iso_Length");
    const auto single = ButtonOf("TriBase_Points");
    const auto plain = std::make_shared<Button>("Plain");
    const struct {
        std::shared_ptr<Button> a;
        std::shared_ptr<Button> b;
        int expected;
    } cases[] = {{recto, verso, 1}, {verso, recto, -1}, {recto, single, 0}, {plain, verso, 0}, {recto, plain, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ButtonComparer::Compare(*c.a, *c.b), c.expected) << c.a->name << " " << c.b->name;
    }

    // Equality does not carry over here: the plain button equals both verso and recto, yet those
    // two differ. The sort is still expected to bring the verso to the front and leave the others
    // in their given order, with the reciprocal badge that has no recto staying last.
    std::vector<std::shared_ptr<Button>> list = {plain, recto, single, verso, ButtonOf("Reciprocal_Equil_Length")};
    ButtonComparer::Sort(list);
    EXPECT_EQ(list,
              (std::vector<std::shared_ptr<Button>>{verso, plain, recto, single, ButtonOf("Reciprocal_Equil_Length")}));
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Levels
