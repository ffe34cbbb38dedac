/// What the baker checks of a whole salon: the mistakes that would leave a child stuck in it.
#pragma once

namespace wenla {

class ContentCheck;
class MiniGamesWithTable;

/// The salon is all that lies below the table's root object.
void CheckSalonRules(const MiniGamesWithTable& table, ContentCheck& check);

} // namespace wenla
