// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one GET of the fetching helper, through libcurl.

#include "platform/lookup/FetchProtocol.h"

namespace fetch {

// GETs the request's URL (http or https only, redirects followed, proxies as the environment
// names them) within its limits. Needs curl_global_init to have been called.
platform::lookup::HttpReply CurlGet(const platform::lookup::FetchRequest& request);

}  // namespace fetch
