#pragma once

// What the client's data operations do, done by the floor: each operation on a
// connection of its own, exactly where the client opens one, with the
// statements the caller built from the client's formats.

#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

namespace Floor {

struct Link {
    std::u16string connectionString;
    std::string sessionSetUp;
};

struct User {
    unsigned id = 0;
    std::string name;
    std::string email;
    unsigned notification = 0;
};

struct Issue {
    unsigned numbers[6] = {};
    std::string texts[8];
    SQL_TIMESTAMP_STRUCT modified{};
};

struct Content {
    unsigned id = 0;
    unsigned author = 0;
    std::string name;
    unsigned size = 0;
    SQL_TIMESTAMP_STRUCT modified{};
    std::vector<unsigned char> bytes;
};

// The users of a name (id, e-mail address, notification).
bool UsersNamed(const Link& link, const std::string& query, std::vector<User>& users);
bool Users(const Link& link, const std::string& query, std::vector<User>& users);
bool Issues(const Link& link, const std::string& query, std::vector<Issue>& issues);
bool Files(const Link& link, const std::string& query, std::vector<Content>& files);
bool Notes(const Link& link, const std::string& query, std::vector<Content>& notes);
bool Blocks(const Link& link, const std::string& query, std::string& blocks);

// The statements of one attachment insert, whose one parameter takes the
// content's bytes; modifiedHead has the new id appended and then ";".
struct StoreStatements {
    std::string maxAllowedPacket;
    std::string insert;
    std::string lastInsertId;
    std::string modifiedHead;
};

// Stores bytes as the client does; the new id, 0 on failure.
unsigned StoreFile(const Link& link, const StoreStatements& statements, const std::vector<unsigned char>& bytes);

} // namespace Floor
