#pragma once

#include "base/Global.h"
#include "host/storage/StorageService.h"

namespace brisklane::host {

/// The base of a model `T` of which the application has one. It needs an attached host.
template <class T>
class DataModelSingleton : public DataModel {
public:
    /// Loaded at first use, from the hub's source of the model's name or else from a default one that is added there.
    static std::shared_ptr<T> Instance() {
        auto& instance = Global<Slot>().instance;
        if (!instance) {
            IStorageService& service = AppHost::RequireInstance()->StorageService();
            auto source = service.DataSources().GetDataSource<T>();
            if (!source) {
                source = service.DataSourceFactory().CreateDefaultDataSource<T>(
                    DataSourceUtilities::GetIdentifierFromType<T>());
                service.DataSources().Add(source);
            }
            source->Load();
            instance = source->template DataModel<T>();
        }
        return instance;
    }

    /// Saves the model and takes its source out of the hub, so that the next `Instance` loads afresh.
    void Close() override {
        // The slot and the hub may be the last owners of this model and of its source.
        auto& instance = Global<Slot>().instance;
        const auto self = instance.get() == this ? instance : nullptr;
        if (const IDataSource* source = DataSource()) {
            IDataSourceHub& hub = AppHost::RequireInstance()->StorageService().DataSources();
            const auto owned = hub.GetDataSource(source->Identifier());
            hub.Remove(*source);
            DataModel::Close();
        }
        // Only now, or an `Instance` during the save would load the version before it.
        if (self)
            instance = nullptr;
    }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};

} // namespace brisklane::host
