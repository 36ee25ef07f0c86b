/*
 * Manages a column of profile rows with the content's children as the one source of truth: lookup,
 * the duplicate check and ordering all walk them. m_Listening holds only event tokens, so removing
 * a row means unsubscribing, detaching and then destroying it. Update fits the content's size to
 * the number of children, and LateUpdate compares that number with the last one seen to start the
 * fades. Without a scroll rect or content the list behaves as empty.
 */
#include "accounts/views/ProfileListView.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <locale>

namespace Mirabon::AccountServices::Profiles {

namespace {

const std::collate<char>& CultureCollation()
{
    // The user's culture where the machine has it; the plain order otherwise.
    static const std::locale locale = [] {
        try {
            // Throws if the environment names a locale the machine doesn't have. The static makes
            // this lookup happen once.
            return std::locale("");
        } catch (const std::exception&) {
            return std::locale::classic();
        }
    }();
    // The facet belongs to the locale, so the returned reference stays valid because the locale is
    // static.
    return std::use_facet<std::collate<char>>(locale);
}

} // namespace

Platform::Ui::RectTransform* ProfileListView::ItemContainer() const
{
    return scrollRect ? scrollRect->content().get() : nullptr;
}

// Counts every direct child, including those that are not rows. A bare placeholder therefore adds
// to the height and keeps the empty message away, although ProfileItems leaves it out.
int ProfileListView::ContentChildCount() const
{
    const auto* content = ItemContainer();
    return content ? content->transform().childCount() : 0;
}

std::vector<std::shared_ptr<ProfileListItemView>> ProfileListView::ProfileItems() const
{
    std::vector<std::shared_ptr<ProfileListItemView>> out;
    if (const auto* content = ItemContainer()) {
        for (const Platform::Engine::Transform* child : content->transform().children()) {
            // A row destroyed from outside may still hang in the content; skipping it frees its id
            // for a new row.
            if (child->gameObject()->IsDestroyed()) {
                continue;
            }
            if (auto item = child->gameObject()->GetComponent<ProfileListItemView>()) {
                out.push_back(std::move(item));
            }
        }
    }
    return out;
}

std::shared_ptr<ProfileListItemView> ProfileListView::CreateProfileItem(const ProfileViewData& profile)
{
    // Checked before instantiating, so a refused id leaves no stray row in the content.
    // AddProfileItem checks again because it can also be called directly.
    if (ContainsProfileItem(profile.id)) {
        throw ProfileViewArgumentError("Profile item with id " + profile.id + " already exists");
    }
    auto* content = ItemContainer();
    if (!content || !settings.profileListItemPrefab) {
        return nullptr;
    }
    auto item = settings.profileListItemPrefab.Instantiate(content->transform());
    if (item) {
        AddProfileItem(profile, item);
    }
    return item;
}

// Takes over a row made elsewhere; item must not be null. A duplicate id throws before the row or
// the list is changed.
void ProfileListView::AddProfileItem(const ProfileViewData& profile, const std::shared_ptr<ProfileListItemView>& item)
{
    if (ContainsProfileItem(profile.id)) {
        throw ProfileViewArgumentError("Profile item with id " + profile.id + " already exists");
    }
    // Filled before the list subscribes, so flags set from the record are not reported as
    // selection changes by the list.
    item->SetProfile(profile);
    Listening l;
    l.item = item;
    l.action = item->onProfileAction.Add(
        [this](ProfileListItemView& i, const std::string& action) { onProfileAction.Invoke(i, action); });
    l.selection = item->onProfileSelectionChanged.Add(
        [this](ProfileListItemView& i, bool) { onProfileSelectionChanged.Invoke(i); });
    m_Listening.push_back(l);
    // Rows from CreateProfileItem are already under the content and keep their place; only a row
    // from elsewhere is moved.
    if (auto* content = ItemContainer(); content && item->transform().parent() != &content->transform()) {
        item->transform().SetParent(&content->transform(), false);
    }
}

bool ProfileListView::ContainsProfileItem(const std::string& id) const
{
    const auto items = ProfileItems();
    return std::any_of(items.begin(), items.end(), [&](const auto& i) { return i->Profile().id == id; });
}

// Never returns null: an unknown id throws, so callers that are unsure ask ContainsProfileItem
// first.
std::shared_ptr<ProfileListItemView> ProfileListView::GetProfileItem(const std::string& id) const
{
    for (auto& item : ProfileItems()) {
        if (item->Profile().id == id) {
            return item;
        }
    }
    throw ProfileViewArgumentError("Profile item with id " + id + " does not exist");
}

void ProfileListView::StopListening(const ProfileListItemView* item)
{
    std::erase_if(m_Listening, [item](const Listening& l) {
        auto held = l.item.lock();
        if (held && held.get() == item) {
            held->onProfileAction.Remove(l.action);
            held->onProfileSelectionChanged.Remove(l.selection);
            return true;
        }
        // Entries whose row no longer exists are dropped on the way, which keeps the vector from
        // filling with dead ones.
        return !held;
    });
}

void ProfileListView::RemoveProfileItem(const std::string& id)
{
    // Throws for an unknown id before anything has been changed. The shared pointer also keeps the
    // row alive through the steps below.
    const auto item = GetProfileItem(id);
    StopListening(item.get());
    // Out of the content at once, so that the list no longer counts it.
    item->transform().SetParent(nullptr, false);
    Platform::Engine::World::Destroy(item->gameObject());
}

void ProfileListView::OrderBy(const std::function<std::string(const ProfileViewData&)>& key)
{
    auto items = ProfileItems();
    std::vector<std::pair<std::string, std::shared_ptr<ProfileListItemView>>> keyed;
    keyed.reserve(items.size());
    for (auto& item : items) {
        // The key is computed once per row, not once per comparison, so a costly key function is
        // called only as often as there are rows.
        keyed.emplace_back(key(item->Profile()), item);
    }
    const auto& collate = CultureCollation();
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        return collate.compare(a.first.data(), a.first.data() + a.first.size(), b.first.data(),
                               b.first.data() + b.first.size()) < 0;
    });
    // Filling positions from 0 upwards leaves the rows already placed where they are. Children
    // that are not rows end up behind the sorted ones.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        keyed[i].second->transform().SetSiblingIndex(static_cast<int>(i));
    }
}

void ProfileListView::Clear()
{
    // ProfileItems returns a separate vector, so detaching rows doesn't disturb the loop. Children
    // without a row view stay, unlike in Awake.
    for (auto& item : ProfileItems()) {
        StopListening(item.get());
        item->transform().SetParent(nullptr, false);
        Platform::Engine::World::Destroy(item->gameObject());
    }
}

void ProfileListView::Awake()
{
    if (cleanOnAwake) {
        if (auto* content = ItemContainer()) {
            // Walks a copy, since SetParent changes the child list being read. Everything under
            // the content goes, rows or not.
            for (Platform::Engine::Transform* child : std::vector(content->transform().children())) {
                child->SetParent(nullptr, false);
                Platform::Engine::World::Destroy(child->gameObject());
            }
        }
    }
}

void ProfileListView::Start()
{
    View::Start();
    if (populateOnStart) {
        // Runs after Awake, so cleaned placeholders can't clash with these ids. A repeated id in
        // profilesOnStart throws here.
        for (const auto& p : profilesOnStart) {
            CreateProfileItem(p);
        }
    }
}

void ProfileListView::Update()
{
    auto* content = ItemContainer();
    if (!content) {
        return;
    }
    auto grid = content->gameObject()->GetComponent<Platform::Ui::GridLayoutGroup>();
    if (!grid) {
        return;
    }
    // One column: the cell spans the content's width, the content grows with its rows.
    const float c = static_cast<float>(content->transform().childCount());
    const auto pad = grid->padding();
    // Three rows 40 high with spacing 5 and padding 10 above and below give 10 + 120 + 10 + 10 =
    // 150.
    const float height = pad.top + c * grid->cellSize().y + (c - 1.0f) * grid->spacing().y + pad.bottom;
    const Platform::Core::Vector2 size = content->sizeDelta();
    content->SetSizeDelta({size.x, height});
    grid->SetConstraint(Platform::Ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    // Takes the padding off the width so that one cell fills the column exactly; the row height is
    // left as configured.
    grid->SetCellSize({content->rect().width - pad.horizontal(), grid->cellSize().y});
}

void ProfileListView::LateUpdate()
{
    if (!settings.emptyMessageEnabled) {
        return;
    }
    const int count = ContentChildCount();
    // The cache starts at -1, which no real count equals, so the first pass starts a fade even for
    // an empty list.
    if (count == m_ChildCountCache) {
        return;
    }
    m_ChildCountCache = count;
    // An old fade left running would write the same alpha as the new one. The new one starts from
    // the alpha reached so far, so reversing half-way doesn't jump.
    for (auto& fade : m_Fades) {
        StopCoroutine(fade);
    }
    m_Fades.clear();
    if (fadeEmptyMessage) {
        m_Fades.push_back(StartCoroutine(Fade(fadeEmptyMessage, count == 0 ? 1.0f : 0.0f)));
    }
    if (fadeContent) {
        m_Fades.push_back(StartCoroutine(Fade(fadeContent, count == 0 ? 0.0f : 1.0f)));
    }
}

// The group is passed by value so that the suspended routine keeps it alive between frames.
Platform::Engine::Routine ProfileListView::Fade(std::shared_ptr<Platform::Ui::CanvasGroup> group, float to)
{
    constexpr float duration = 0.25f;
    const float from = group->alpha();
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_yield nullptr;
        // Clamped so that the last step lands on the target. At 20 ms a frame, step 6 is at 0.12 /
        // 0.25 = 0.48, and step 13 would be 0.26 s but is cut to 0.25, giving exactly 1.
        elapsed = std::min(duration, elapsed + Platform::Core::Time::deltaTime());
        group->SetAlpha(from + (to - from) * (elapsed / duration));
    }
}

void ProfileListView::OnDestroy()
{
    for (auto& fade : m_Fades) {
        StopCoroutine(fade);
    }
    m_Fades.clear();
    // Rows can outlive the list, and their handlers capture this, so those still alive are
    // unsubscribed.
    for (const auto& l : m_Listening) {
        if (auto held = l.item.lock()) {
            held->onProfileAction.Remove(l.action);
            held->onProfileSelectionChanged.Remove(l.selection);
        }
    }
    m_Listening.clear();
}

} // namespace Mirabon::AccountServices::Profiles
