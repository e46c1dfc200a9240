#include "base/Errors.h"

namespace brisklane::base {
namespace {

std::string Summarize(std::string message, const std::vector<std::exception_ptr>& errors) {
    for (const auto& error : errors)
        message += " (" + MessageOf(error) + ")";
    return message;
}

} // namespace

AggregateError::AggregateError(std::vector<std::exception_ptr> errors, const std::string& message)
    : Error(Summarize(message, errors)), errors(std::move(errors)) {}

std::string MessageOf(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace brisklane::base
