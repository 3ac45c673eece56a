/*
 * Installs the host's parameter engineer and Java type information as the global instances for
 * this object's lifetime. The destructor restores whatever was installed before, so lifetimes must
 * nest.
 */
#include "host/services/ContentServices.h"

namespace host {

ContentServices::ContentServices()
    : previousParams_(CParamEngineer::getInstance()), previousTypes_(CZelJavaTypeInfoManager::getInstance()) {
    CParamEngineer::setInstance(&params_);
    CZelJavaTypeInfoManager::setInstance(&javaTypes_);
}

ContentServices::~ContentServices() {
    CParamEngineer::setInstance(previousParams_);
    CZelJavaTypeInfoManager::setInstance(previousTypes_);
}

}  // namespace host
