"""Google Benchmark's medians, as the figure scripts read them."""
import json
import os
import subprocess


def benchmark_medians(binary, name_filter):
    """Google Benchmark's medians of 5 repetitions of the benchmarks the filter names."""
    result = subprocess.run(
        [binary, "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json", f"--benchmark_filter={name_filter}"],
        capture_output=True, text=True, check=True)
    rows = json.loads(result.stdout)["benchmarks"]
    return [row for row in rows if row.get("aggregate_name") == "median"]


def drawing_benchmarks(build):
    rows = benchmark_medians(os.path.join(build, "bench", "brenmoor-bench"),
                             "DrawBoard|TitlePhase|TextOut")
    return [(row["run_name"], row["real_time"], row["cpu_time"], row["time_unit"])
            for row in rows]
