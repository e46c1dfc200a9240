#pragma once

#include "base/Namespace.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace brisklane::base {

/// The root of every error that our own code raises.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string parameter = {})
        : Error(message), parameter(std::move(parameter)) {}

    [[nodiscard]] const std::string& Parameter() const { return parameter; }

private:
    std::string parameter;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& parameter)
        : ArgumentError("Value cannot be null: " + parameter, parameter) {}
    ArgumentNullError(const std::string& message, std::string parameter)
        : ArgumentError(message, std::move(parameter)) {}
};

struct OutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};
struct InvalidOperationError : Error {
    using Error::Error;
};
struct DisposedError : InvalidOperationError {
    using InvalidOperationError::InvalidOperationError;
};
struct InvalidCastError : Error {
    using Error::Error;
};
struct NullReferenceError : Error {
    using Error::Error;
};
struct NotSupportedError : Error {
    using Error::Error;
};
struct KeyNotFoundError : Error {
    using Error::Error;
};
struct FormatError : Error {
    using Error::Error;
};
struct IoError : Error {
    using Error::Error;
};
struct CancelledError : Error {
    CancelledError() : Error("The operation was cancelled.") {}
};

/// Several failures of one operation, in the order of its steps.
class AggregateError : public Error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> errors,
                            const std::string& message = "One or more errors occurred.");

    [[nodiscard]] const std::vector<std::exception_ptr>& Errors() const { return errors; }

private:
    std::vector<std::exception_ptr> errors;
};

[[nodiscard]] std::string MessageOf(const std::exception_ptr& error);

} // namespace brisklane::base
