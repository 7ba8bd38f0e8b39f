package net.fabricmc.loader.impl.launch.knot;

import java.io.File;
import java.io.IOException;
import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/** The stand-in game: says how it was started, then runs until it is stopped. */
public final class KnotClient {
    private static final Path FOLDER = Path.of("").toAbsolutePath();
    private static final Path ORDERS = FOLDER.resolve("stand-in-orders.properties");
    private static final Path EXTRA_OUTPUT = FOLDER.resolve("stand-in-output");
    private static final long TICK_MS = 100;
    private static final long ORPHAN_LIFE_MS = 30_000;

    public static void main(String[] arguments) throws IOException {
        // First of all: reading a file makes the JVM open a socket of its own.
        final List<String> descriptors = inheritedDescriptors();
        final ProcessHandle hub = ProcessHandle.current().parent().orElseThrow();
        final Properties orders = readOrders();
        if (Boolean.parseBoolean(orders.getProperty("ignoreSigterm"))) {
            // The JVM does not end before its shutdown hooks do.
            Runtime.getRuntime().addShutdownHook(new Thread(() -> runWhileWanted(hub)));
        }

        reportStart(List.of(arguments), descriptors);
        if (Files.exists(EXTRA_OUTPUT)) Files.copy(EXTRA_OUTPUT, System.out);
        System.out.flush();

        final String exitCode = orders.getProperty("exitCode");
        if (exitCode == null) runWhileWanted(hub);
        Runtime.getRuntime().halt(exitCode == null ? 0 : Integer.parseInt(exitCode));
    }

    private static Properties readOrders() throws IOException {
        final Properties orders = new Properties();
        if (Files.exists(ORDERS)) {
            try (var input = Files.newInputStream(ORDERS)) {
                orders.load(input);
            }
        }
        return orders;
    }

    private static void reportStart(List<String> arguments, List<String> descriptors) {
        final String token = arguments.get(arguments.indexOf("--accessToken") + 1);
        System.err.println("token on standard error: " + token);

        ManagementFactory.getRuntimeMXBean().getInputArguments().forEach(option -> say("jvm option", option));
        for (String entry : System.getProperty("java.class.path").split(File.pathSeparator)) say("class path", entry);
        arguments.forEach(argument -> say("argument", argument));
        say("token", token);
        say("folder", FOLDER);
        System.getenv().forEach((name, value) -> say("environment", name + "=" + value));
        descriptors.forEach(descriptor -> say("descriptor", descriptor));
        System.out.println("The stand-in game is running.");
    }

    /** Leaves out what the JVM has opened for itself. Only Linux has this list. */
    private static List<String> inheritedDescriptors() {
        final List<String> inherited = new ArrayList<>();
        final File[] descriptors = new File("/proc/self/fd").listFiles();
        if (descriptors == null) return inherited;
        for (File descriptor : descriptors) {
            final String target;
            try {
                target = Files.readSymbolicLink(descriptor.toPath()).toString();
            } catch (IOException closedSince) {
                continue;
            }
            final boolean jvmsOwn = target.startsWith(System.getProperty("java.home")) || target.endsWith(".jar")
                    || target.startsWith("/proc/") || target.startsWith("/sys/");
            if (!jvmsOwn) inherited.add(descriptor.getName() + " " + target);
        }
        return inherited;
    }

    private static void say(String subject, Object value) {
        System.out.println(subject + ": " + value);
    }

    /** A forgotten game ends by itself: when its folder is removed, or a while after the hub has gone. */
    private static void runWhileWanted(ProcessHandle hub) {
        long orphanedMs = 0;
        while (Files.exists(FOLDER) && orphanedMs < ORPHAN_LIFE_MS) {
            try {
                Thread.sleep(TICK_MS);
            } catch (InterruptedException interrupted) {
                return;
            }
            if (!hub.isAlive()) orphanedMs += TICK_MS;
        }
    }
}
