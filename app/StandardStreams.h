// The standard descriptors, made safe before the program opens anything. Started from an
// autostart or kiosk script with its standard input, output or error closed, the first
// descriptors the program opens would land on 0, 1 or 2: the X connection among them, and Qt's
// first warning would then be written into the X protocol stream.
#pragma once

// Opens /dev/null on each of 0, 1 and 2 that is closed. Must come before anything opens a
// descriptor; does nothing on a platform without them.
void openClosedStandardStreams();
