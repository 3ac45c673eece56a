#pragma once
// host::ContentServices: installs, for its lifetime, the reference host's
// services that the field buttons and property choosers reach through
// getInstance: the parameter engineer (the browser's address) and the Java
// type information. The host keeps one while it runs dialogs.

#include "host/services/HostJavaTypes.h"
#include "host/services/HostParamEngineer.h"

namespace host {

class ContentServices {
public:
    ContentServices();
    ~ContentServices();
    ContentServices(const ContentServices&) = delete;
    ContentServices& operator=(const ContentServices&) = delete;

    HostJavaTypes& javaTypes() { return javaTypes_; }

private:
    HostParamEngineer params_;
    HostJavaTypes javaTypes_;
    CParamEngineer* previousParams_;
    CZelJavaTypeInfoManager* previousTypes_;
};

}  // namespace host
