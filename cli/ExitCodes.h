#pragma once
// Every exit code of nimbrel-k5, with the commands that end with it. Scripts rely on these numbers.
// A command stopped by the quit signal N ends with 128 + N, as a shell reports it.

enum TExitCode : int {
    ExitSuccess = 0,          // every command
    ExitRefused = 2,          // encode, program, check --sonde: settings refused, or no sonde label where
                              // the site requires one; fit: calibration refused
    ExitNoEquation = 3,       // fit: no integer equation
    ExitOpenFailed = 3,       // program: the port did not open
    ExitWriteFailed = 4,      // program: writing to the port failed
    ExitNoResponse = 5,       // program: the sonde did not answer
    ExitInvalidResponse = 6,  // program: the sonde's echo was wrong
    ExitCheckNoDevice = 11,      // check: the name leads to no device
    ExitCheckNotAllowed = 12,    // check: the user may not read and write the device
    ExitCheckHeld = 13,          // check: another process holds the device open
    ExitCheckLineSettings = 14,  // check: the port did not open at 1200 baud 8N1 or did not read it back, or
                                 // the name leads to no serial port
    ExitCheckLoopback = 15,      // check --loopback: the test pattern came back lost, changed or late
    ExitCheckSonde = 16,         // check --sonde: the sonde did not take its setup with its echo
    ExitNothingPlugged = 20,     // ports --find: no device went and came before the time was up
    ExitSharedName = 21,         // program, check --sonde: the callsign or identifier was programmed into
                                 // another sonde lately (without --allow-shared-name)
    ExitSyncNotConfigured = 30,  // sync, station setup --apply, history --network: no server is configured
                                 // (Network/Connection), or the connection setting is refused (a password
                                 // in it, a remote connection without verified TLS not allowed)
    ExitSyncNoServer = 31,       // sync, station setup --apply, history --network: no server answered, or
                                 // the connection broke off
    ExitSyncLogin = 32,          // sync, station setup --apply, history --network: the server refused the login
    ExitSyncTls = 33,            // sync, station setup --apply, history --network: TLS failed or the server's
                                 // certificate is not the expected one
    ExitSyncRefused = 34,        // sync: the history is another station's (a copy of its file), or the
                                 // database refused a row; station setup --apply: a statement was refused
    ExitSyncFailed = 35,         // sync, station setup --apply, history --network: the server failed otherwise
    ExitUsage = 64,           // every command: unknown option, missing or malformed value, a word too many,
                              // an argument that is not UTF-8
    ExitDataError = 65,       // decode: neither a setup string nor a configuration string;
                              // encode, program, check --sonde --profile: the file is not a profile this
                              // program takes
    ExitNoInput = 66,         // encode, program, check --sonde --profile: the file cannot be read; history,
                              // trace, sheet: the programming history cannot be read
    ExitUnknownAttempt = 67,  // trace: no attempt with that id in the programming history (or none at all);
                              // sonde: no attempt of that sonde; sheet: no such attempt, or it did not
                              // succeed (or no successful one at all)
    ExitInternal = 70,        // every command: a check of the programmer's own failed
    ExitCannotCreate = 73,    // encode --save-profile: the file cannot be written; report: the report
                              // cannot be written; sheet: the flight sheet cannot be written
    ExitOutputFailed = 74,    // every command: the result could not be written to standard output
};
