/*
 * Collects parts in call order; both methods return the form itself, so calls can be chained.
 */
#include "net/MultipartForm.h"

namespace net {

MultipartForm& MultipartForm::AddField(std::string name, std::string value) {
    _sections.push_back({std::move(name), std::move(value), "", ""});
    return *this;
}

MultipartForm& MultipartForm::AddFile(std::string name, std::string bytes, std::string fileName,
                                      std::string contentType) {
    // isFile() tests for a non-empty file name. The copy must come before name is moved.
    if (fileName.empty()) fileName = name;
    _sections.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
    return *this;
}

} // namespace net
