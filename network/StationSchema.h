#pragma once
// The station network's database: its tables, the group role every station's role belongs to, and
// row-level security so that a station inserts and completes only its own rows and reads everyone's,
// and nobody changes another's rows or deletes any. Written as SQL that runs again unchanged on a
// database it has set up before (each run adds what is missing).

#include <string>
#include <vector>

// The schema the tables live in, and the group role of the stations.
inline constexpr const char* NetworkSchemaName = "nimbrel_k5";
inline constexpr const char* StationGroupRole = "nimbrel_k5_station";

// The statements that set up or bring up the database, run by its owner.
std::string StationSchemaSql();
// The statements that make `station` a station's login role (without a password: the owner gives it one
// with psql's \password), as printed; `--apply` makes them with AddStation.
std::string StationRoleSql(const std::string& station);

class TPgConnection;
// Makes `station` a login role in the stations' group, or puts an existing role into it; the name
// travels as a parameter and is quoted by the server. Raises EPgError.
void AddStation(TPgConnection& connection, const std::string& station);
