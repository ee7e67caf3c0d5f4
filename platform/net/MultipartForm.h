#pragma once
// A multipart/form-data body: text fields and files, sent in the order added.
#include <string>
#include <vector>

namespace net {

struct FormSection {
    std::string name;
    std::string data;        // bytes of the part
    std::string fileName;    // empty for a text field
    std::string contentType; // empty: text/plain for fields, application/octet-stream for files
    bool isFile() const { return !fileName.empty(); }
};

class MultipartForm {
public:
    /// A UTF-8 text part.
    MultipartForm& AddField(std::string name, std::string value);
    /// A file part with its file name and content type.
    MultipartForm& AddFile(std::string name, std::string bytes, std::string fileName,
                           std::string contentType = "application/octet-stream");

    const std::vector<FormSection>& sections() const { return _sections; }
    bool empty() const { return _sections.empty(); }

private:
    std::vector<FormSection> _sections;
};

} // namespace net
