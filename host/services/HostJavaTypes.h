#pragma once
// host::HostJavaTypes: the reference host's Java type information, read
// from the site (docs/java-type-info.md gives the rules).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/services/JavaTypeSources.h"
#include "platform/services/CZelJavaTypeInfoManager.h"

namespace host {

class HostJavaTypes : public CZelJavaTypeInfoManager {
public:
    /// Works out the folders and data files from the options and the site of
    /// the page last opened; files changed since are read again.
    void prepare() override;
    bool getTypeInfo(const CString& className, CZelJavaTypeInfo& info) override;
    std::vector<BeanDecl> getBeans(const Document* doc) override;

    /// The folders searched for sources and class files, in order.
    const std::vector<std::filesystem::path>& folders() const { return folders_; }

private:
    /// The class's own record, or null when it is found nowhere.
    const java::ClassRecord* findClass(const std::string& name);
    std::optional<java::ClassRecord> readFromFolders(const std::string& name);
    void collect(const std::string& name, CZelJavaTypeInfo& info, int depth);

    struct DataFile {
        std::filesystem::file_time_type stamp;
        std::map<std::string, java::ClassRecord> classes;
    };
    struct Cached {
        std::filesystem::path file;
        std::filesystem::file_time_type stamp;
        std::optional<java::ClassRecord> record;
    };

    std::vector<std::filesystem::path> folders_;
    std::vector<std::filesystem::path> dataFiles_;
    std::map<std::filesystem::path, DataFile> data_;
    std::map<std::string, Cached> classes_;
    bool prepared_ = false;
};

}  // namespace host
