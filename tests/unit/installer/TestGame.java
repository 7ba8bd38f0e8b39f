import java.nio.charset.StandardCharsets;

/** Prints its arguments line by line. The first one says how it goes on. */
public final class TestGame {
    public static void main(String[] arguments) throws Exception {
        final String order = arguments[0];
        // The JVM does not end before its shutdown hooks do.
        if (order.equals("ignore-sigterm")) Runtime.getRuntime().addShutdownHook(new Thread(TestGame::idle));
        System.out.write((String.join("\n", arguments) + "\n").getBytes(StandardCharsets.UTF_8));
        System.out.flush();
        if (!order.equals("exit")) idle();
    }

    private static void idle() {
        try {
            Thread.sleep(120_000);
        } catch (InterruptedException interrupted) {
            Thread.currentThread().interrupt();
        }
    }
}
