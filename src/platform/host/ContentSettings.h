#pragma once

namespace platform {

class ContentLibrary;

// Applies the runtime settings a content folder may carry in settings.json: the default font of
// texts, the inline icon sheet and the physics step length. A folder without the file keeps the
// runtime's defaults. Bad values are content errors.
void ApplyContentSettings(ContentLibrary& content);

}  // namespace platform
