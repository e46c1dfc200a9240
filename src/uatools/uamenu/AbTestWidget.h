#pragma once

#include "uatools/uamenu/Views.h"

namespace brisklane::uatools::uamenu {

class AbTestModel final : public WidgetModel {
public:
    AbTestModel() : WidgetModel(false) {}
};

/// Forces an A/B group, switches the service to its test address, or forgets the group. The first and the last also
/// delete all preferences, and so the player's progress. Everything takes full effect at the next start.
class AbTestView final : public WidgetView {
public:
    static void Describe(TypeBuilder<AbTestView>& type);

private:
    void Init(const std::shared_ptr<WidgetModel>& model) override;
    void OnEnable() override { InitializeGroups(); }
    void OnUpdate() override { InitializeGroups(); }

    /// Fills the list once there is a manifest from the server.
    void InitializeGroups();
    void SelectStoredGroup();
    void OnTestGroupChanged(int index);
    void OnTestUrlToggleChanged(bool state);
    void ResetAbTestData();
    void OnTestUrlNotificationClosed(bool dontShowAgain) { dontShowTestUrlNotification = dontShowAgain; }
    void OnGroupNotificationClosed(bool dontShowAgain) { dontShowGroupNotification = dontShowAgain; }
    void DeletePreferences() const;
    static void AskForRestart(bool dontShow, Action<bool> onClosed = {});

    Handle<TumblerView> testUrlTumbler;
    Handle<DropdownView> groupsDropdown;
    Handle<ButtonView> resetButton;

    std::shared_ptr<TumblerModel> testUrlModel;
    std::shared_ptr<DropdownModel> groupsModel;
    bool groupsInitialized = false;
    std::optional<std::string> localManifestETag;
    bool dontShowTestUrlNotification = false;
    bool dontShowGroupNotification = false;
};

} // namespace brisklane::uatools::uamenu
