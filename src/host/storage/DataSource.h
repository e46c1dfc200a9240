#pragma once

#include "host/serialization/Serializers.h"

/// Main thread only.
namespace brisklane::host {

class IDataSource;

/// The base of what a game stores. Its stored members are the fields that its `Describe` lists.
class DataModel : public Trackable {
public:
    /// These two act only while a source holds this very model; `Close` saves it first.
    bool Save();
    virtual void Close();

protected:
    /// Runs before the model is linked to its source, and also for a fresh one.
    virtual void OnAfterLoad() {}
    virtual void OnBeforeSave() {}

    /// The source that holds this model, or null.
    [[nodiscard]] IDataSource* DataSource() const;

private:
    friend class DataSourceBase;

    Handle<IDataSource> dataSource;
};

/// Keeps one model in one backing store. Failures to read or write are logged, and give a fresh model or false.
class IDataSource : public Trackable {
public:
    [[nodiscard]] virtual const std::string& Identifier() const = 0;
    [[nodiscard]] virtual const Type& DataModelType() const = 0;
    /// Null until `Load`, and after `Close`.
    [[nodiscard]] virtual std::shared_ptr<host::DataModel> DataModel() const = 0;
    [[nodiscard]] bool IsLoaded() const { return DataModel() != nullptr; }
    [[nodiscard]] virtual bool IsExists() = 0;

    /// Does nothing while a model is held.
    virtual void Load() = 0;
    virtual bool Save() = 0;
    /// Removes the stored data; a held model stays.
    virtual void Delete() = 0;
    virtual void Close(bool save) = 0;

    template <std::derived_from<host::DataModel> T>
    [[nodiscard]] std::shared_ptr<T> DataModel() const {
        return std::dynamic_pointer_cast<T>(DataModel());
    }
};

namespace DataSourceUtilities {

template <class T>
[[nodiscard]] std::string GetIdentifierFromType() {
    return TypeOf<T>().Name();
}
[[nodiscard]] std::string GetPathFromIdentifier(const std::string& identifier);
/// Null for null; data of another type raises `InvalidCastError`.
[[nodiscard]] std::shared_ptr<DataModel> ConvertToDataModel(const ObjectRef& data, const Type& modelType);

} // namespace DataSourceUtilities

/// What all sources share. The model's type is a value here; `TypedDataSource` adds it as a template argument.
class DataSourceBase : public IDataSource {
public:
    using IDataSource::DataModel;

    const std::string& Identifier() const override { return identifier; }
    const Type& DataModelType() const override { return modelType; }
    std::shared_ptr<host::DataModel> DataModel() const override { return model; }
    void Load() override;
    bool Save() override;
    void Close(bool save) override;

protected:
    /// An empty identifier stands for the model type's simple name.
    DataSourceBase(const Type& modelType, std::string identifier);

    /// Null when nothing could be read.
    virtual ObjectRef LoadDataModel() = 0;
    virtual bool SaveDataModel(const ObjectRef& data) = 0;

    /// Makes what was read into a model that has had its `OnAfterLoad` but belongs to no source.
    [[nodiscard]] std::shared_ptr<host::DataModel> Prepare(const ObjectRef& data) const;

    /// A serializer is used in the form that suits the store, or else in its other form: a text goes into a stream as
    /// UTF-8, and bytes into a text as Base64. These give nothing for a serializer that has neither form.
    [[nodiscard]] static std::optional<std::string> TrySerializeToBytes(const ISerializer& serializer,
                                                                        const ObjectRef& data);
    [[nodiscard]] static std::optional<std::string> TrySerializeToText(const ISerializer& serializer,
                                                                       const ObjectRef& data);
    [[nodiscard]] std::optional<ObjectRef> TryDeserialize(const ISerializer& serializer, Stream& stream) const;
    [[nodiscard]] std::optional<ObjectRef> TryDeserialize(const ISerializer& serializer, const std::string& text) const;

    static void LogUnsupported(const ISerializer& serializer, std::string_view opening = "");
    /// Inside a handler: logs the message, then the error being handled.
    static void LogFailure(const std::string& message);

private:
    const Type& modelType;
    std::string identifier;
    std::shared_ptr<host::DataModel> model;
};

/// Gives a source its model type: the constructors lose their first parameter, and models come back as `T`.
template <class Source, std::derived_from<DataModel> T>
class TypedDataSource final : public Source {
public:
    template <class... Args>
    explicit TypedDataSource(Args&&... args) : Source(TypeOf<T>(), std::forward<Args>(args)...) {}

    [[nodiscard]] std::shared_ptr<T> Model() const { return this->template DataModel<T>(); }
    template <class... Args>
    [[nodiscard]] std::shared_ptr<T> Peek(Args... args) {
        return std::static_pointer_cast<T>(Source::Peek(args...));
    }
};

} // namespace brisklane::host
