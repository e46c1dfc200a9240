/*
 * Lets a tester choose an A/B group, switch the test address or reset the stored state. `Init`
 * builds three models and binds them to their views; the group list holds only the default until
 * the running service has a remote manifest, which `InitializeGroups` looks for on each update. A
 * chosen group is written into the service's saved state, and the preferences are wiped. Each
 * action ends by asking for a restart, unless the tester has silenced that popup.
 */
#include "uatools/uamenu/AbTestWidget.h"

#include "core/services/Services.h"
#include "engine/app/Preferences.h"
#include "platform/abtest/AbTestService.h"
#include "platform/abtest/AbTestServiceUtils.h"
#include "uatools/uamenu/DevContent.h"
#include "uatools/uamenu/Labels.h"

namespace brisklane::uatools::uamenu {

using platform::AbTestManifest;
using platform::AbTestService;
using platform::AbTestServiceData;

namespace {

/// The one that the start-up queue has bound, else the one that code starts by hand.
const AbTestService& RunningService() {
    // The cast gives null both when no service is bound and when the bound one is of another type;
    // both cases fall back to the instance.
    const auto* bound = dynamic_cast<AbTestService*>(core::Services::AbTestService().get());
    return bound ? *bound : AbTestService::Instance();
}

// A failed read is logged and counts as an empty state, so the view keeps working.
AbTestServiceData LoadServiceDataOrEmpty() {
    try {
        return AbTestService::LoadServiceData();
    } catch (const Error& error) {
        Log::Error(fmt::format("Failed to read the AB Test state. {}", error.what()));
        return {};
    }
}

} // namespace

void AbTestView::Describe(TypeBuilder<AbTestView>& type) {
    type.Base<WidgetView>()
        .Field("testUrlTumbler", &AbTestView::testUrlTumbler, Required())
        .Field("groupsDropdown", &AbTestView::groupsDropdown, Required())
        .Field("resetButton", &AbTestView::resetButton, Required());
}

void AbTestView::Init(const std::shared_ptr<WidgetModel>& /*model*/) {
    testUrlModel = MakeModel<TumblerModel>(Labels::UseTestUrl);
    testUrlModel->SetValue(AbTestService::ShouldUseTestUrl());
    // Attached after the stored value is set, so showing that value does not count as a toggle.
    testUrlModel->onChange = {this, &AbTestView::OnTestUrlToggleChanged};
    testUrlTumbler->Bind(testUrlModel);

    groupsModel = MakeModel<DropdownModel>(Labels::AbTestGroup);
    groupsModel->SetOptions({AbTestManifest::DefaultGroupName});
    groupsDropdown->Bind(groupsModel);

    const auto resetModel = MakeModel<ButtonModel>(Labels::ResetBinding);
    resetModel->SetButton(Labels::Reset);
    resetModel->onClick = {this, &AbTestView::ResetAbTestData};
    resetButton->Bind(resetModel);
}

void AbTestView::InitializeGroups() {
    // Called on every enable and update, so it must be cheap once done. The model is null until
    // `Init` has run.
    if (groupsInitialized || !groupsModel)
        return;
    const auto& remote = RunningService().RemoteManifestModel();
    if (!remote)
        return;
    groupsInitialized = true;

    // The default group has to stay at index 0, because `OnTestGroupChanged` takes any higher
    // index for a test group.
    Texts options{AbTestManifest::DefaultGroupName};
    if (remote->abTest && remote->abTest->data.IsObject())
        for (const auto& [name, data] : remote->abTest->data.AsObject())
            options.push_back(name);
    groupsModel->SetOptions(std::move(options));
    SelectStoredGroup();
    // Attached last: selecting the stored group would otherwise run the handler, which saves a new
    // state and deletes the preferences.
    groupsModel->onIndexChange = {this, &AbTestView::OnTestGroupChanged};
}

void AbTestView::SelectStoredGroup() {
    const JsonValue stored = LoadServiceDataOrEmpty().manifestData;
    if (stored.IsNull())
        return;
    // Clears the selection first, so a manifest that fails to parse or names a group missing from
    // the list shows no group instead of a wrong one.
    groupsModel->SetValue(-1);
    try {
        const auto manifest =
            platform::AbTestServiceUtils::CreateDefaultJsonSerializer().Deserialize<AbTestManifest>(stored);
        // Kept so that a group forced later is saved with the same tag.
        localManifestETag = manifest.eTag;
        const Texts& options = groupsModel->Options();
        if (const auto found = std::ranges::find(options, manifest.abTestGroupName); found != options.end())
            groupsModel->SetValue(static_cast<int>(found - options.begin()));
    } catch (const JsonError& error) {
        Log::Error(error.what());
        Log::Error("Failed to parse AB Test manifest.");
    }
}

void AbTestView::OnTestGroupChanged(int index) {
    const AbTestService& service = RunningService();
    // Relies on the manifest that `InitializeGroups` found before it attached this handler.
    const platform::AbTestManifestModel& remote = service.RemoteManifestModel().value();
    AbTestManifest manifest{.eTag = localManifestETag, .abTestGroupName = groupsModel->Options()[index]};
    if (remote.remoteConfig) {
        manifest.remoteConfigData = remote.remoteConfig->data;
        manifest.remoteConfigVersion = remote.remoteConfig->version;
    }
    // Index 0 is the default group and gets no test data. A group whose entry is not an object
    // gets none either.
    if (index > 0 && remote.abTest)
        if (const JsonValue& group = remote.abTest->data.Get(manifest.abTestGroupName); group.IsObject())
            manifest.abTestData = group;

    // Loads the state and replaces only its manifest, so the rest of what was read is saved back.
    AbTestServiceData data = LoadServiceDataOrEmpty();
    data.SetManifest(manifest);
    AbTestService::SaveServiceData(data);
    manifest.PopulateTestsData(service.TestsData());
    DeletePreferences();
    AskForRestart(dontShowGroupNotification, {this, &AbTestView::OnGroupNotificationClosed});
}

void AbTestView::OnTestUrlToggleChanged(bool state) {
    AbTestService::SetShouldUseTestUrl(state);
    AskForRestart(dontShowTestUrlNotification, {this, &AbTestView::OnTestUrlNotificationClosed});
}

void AbTestView::ResetAbTestData() {
    // The tester is still owed the rest of the reset, and the popup, when the file cannot go.
    std::error_code error;
    // This overload reports failure through `error` and does not throw. A file that is already
    // missing is no error.
    if (std::filesystem::remove(AbTestService::GetServiceDataPath(), error); error)
        Log::Error(fmt::format("Failed to delete the AB Test state. {}", error.message()));
    DeletePreferences();
    // Always shows the popup, and passes no handler, so the tester's wish not to see it again is
    // not kept here.
    AskForRestart(false);
}

void AbTestView::DeletePreferences() const {
    Preferences::Current().DeleteAll();
    // Written after the wipe and taken from the toggle, so the choice of address outlives
    // `DeleteAll`.
    AbTestService::SetShouldUseTestUrl(testUrlModel->Value());
}

void AbTestView::AskForRestart(bool dontShow, Action<bool> onClosed) {
    // When the popup is skipped, `onClosed` is never called.
    if (!dontShow)
        DevContent::Instance().GetPopup().Show(Labels::RestartToApply, std::move(onClosed));
}

} // namespace brisklane::uatools::uamenu
